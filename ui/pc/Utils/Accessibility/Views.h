#pragma once

class QAccessibleInterface;
class QQuickWindow;

namespace QML {
class View;
}

// The interfaces of a view and of its scene (see Views.cpp).
namespace Utils {
namespace Accessibility {

QAccessibleInterface* newViewInterface(QML::View* view);
QAccessibleInterface* newSceneInterface(QQuickWindow* scene, QML::View* view);
bool isSceneInterface(QAccessibleInterface* iface);

}  // namespace Accessibility
}  // namespace Utils
