#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace Utils {

// Keeps the widget windows in step with the session: registered windows
// are closed when the user signs out and deleted when the session closes.
// Nothing is stored; a destroyed window drops out with its connections.
class WindowManager : public QObject {
  Q_OBJECT

 public:
  WindowManager();
  ~WindowManager() override;

  // The application's window manager (null before it exists).
  static WindowManager* instance();

  void registerWindow(QWidget* window);

  // Moves a window to a random place on the screen that holds `owner` (the
  // window it was opened from), or without one the screen that holds it.
  static void placeWindow(QWidget* window, QWidget* owner = nullptr);
  // The same with the two random numbers given (see placement()).
  static void placeWindow(QWidget* window, QWidget* owner, quint32 randomX, quint32 randomY);
  // Moves a window that reaches past the free area of its screen (it grew
  // after it was placed) back inside, as far as its size allows.
  static void keepOnScreen(QWidget* window);
  // Shrinks a window, with its decoration, to the free area of `screen` (by
  // default the one it lies on), as far as its minimum size lets it: larger,
  // its title bar would be out of reach.
  static void fitOnScreen(QWidget* window, QScreen* screen = nullptr);
  // The largest size `window` may take, without its decoration, on the free
  // area of its screen (maximised too): what it asks for at least is kept
  // within it, else it would reach past the screen's edge however placed.
  static QSize room(QWidget* window);
  // Fits a window shown to the free area of its screen and moves it back
  // inside: the step every window that grows or resizes itself goes
  // through.
  static void settleOnScreen(QWidget* window);
  // Has `window` settled on its screen each time it grows while shown (a
  // pane opens, its layout or scene asks for more room), once the growing
  // is done.
  static void keepOnScreenAsItGrows(QWidget* window);
  // Whether `window`, one shown as it was made and kept to be shown again,
  // is still open. Closed, a window that deletes itself on close is only
  // hidden until the event loop comes round to deleting it (and Qt has
  // taken its delete-on-close mark off by then): shown again in that moment
  // it would go under the user's hands, or with its work done (a settings
  // window whose OK has been pressed saves nothing more).
  static bool stillOpen(const QWidget* window);
  // Centres a dialog over the window it belongs to (`owner`; when null or
  // hidden, the window the user works in), else on the screen; never partly
  // off the screen. Returns the owner it was placed over, or null.
  static QWidget* placeOver(QWidget* dialog, QWidget* owner = nullptr);
  // The top-left corner for a window of `size` inside `available`, from two
  // random numbers: at least a quarter of the area in from its left and top
  // edges where there is room, always inside the area where the window fits,
  // and at the area's top-left corner when the window is larger than it.
  static QPoint placement(const QRect& available, const QSize& size, quint32 randomX,
                          quint32 randomY);

 public slots:
  void cbSessionClosed();
  void cbSigningOut();

 signals:
  void closeWindows();
  void deleteWindows();
};

}  // namespace Utils
