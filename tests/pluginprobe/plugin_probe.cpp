// See CMakeLists.txt: nothing a web engine could use, only a name to find.
extern "C" __attribute__((visibility("default"))) const char* zent_plugin_probe() {
  return "zent-plugin-probe";
}
