#include "Utils/WebViews.h"

#include <QWebSettings>

namespace Utils {

void prepareWebViews() {
  // With plug-ins allowed anywhere, the engine scans the desktop's plug-in
  // folders and loads every shared object it finds there into this process,
  // which holds the user's passwords; no page of ours needs one.
  QWebSettings* settings = QWebSettings::globalSettings();
  settings->setAttribute(QWebSettings::PluginsEnabled, false);
  settings->setAttribute(QWebSettings::JavaEnabled, false);
}

}  // namespace Utils
