#include "Widgets/Notifications/CommunicationWindowDialpad.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>

#include <RAZ/Controllers/CommunicationSession.h>
#include <RAZ/MediaEngine/CallBasePtr.h>
#include <TP/Core/Logging.h>

namespace QML {

CommunicationWindowDialpad::CommunicationWindowDialpad(QObject* session, QWidget* parent)
    : View(parent), m_session(session) {
  setResizeMode(QQuickWidget::SizeRootObjectToView);
  rootContext()->setContextProperty(QStringLiteral("rootWindow"), this);
  // A tool window: frameless alone would make the pad a child drawn inside
  // the call window, at the cursor's screen position taken as a place in it.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

bool CommunicationWindowDialpad::sendTones(const QString& tones) {
  auto* session = qobject_cast<RAZ::Controllers::CommunicationSession*>(m_session.data());
  RAZ::MediaEngine::CallBasePtr* call = session ? session->getCall() : nullptr;
  if (!call) return false;
  return call->sendDtmf(tones);
}

bool CommunicationWindowDialpad::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    // A tone key is the pad's alone: Return, the hash key here, would also
    // press the key that has the focus and send its tone as well.
    if (handleKeyEvent(static_cast<QKeyEvent*>(e))) return true;
  } else if (e->type() == QEvent::WindowDeactivate) {
    hideDialpad();
  } else if (e->type() == QEvent::LanguageChange) {
    emit languageChanged();
  }
  return View::event(e);
}

void CommunicationWindowDialpad::showDialpad() {
  show();
  raise();
  activateWindow();
  if (QQuickItem* root = rootObject()) QMetaObject::invokeMethod(root, "focusFirstKey");
  // The pad is a window of its own: its scene takes the keys only while
  // the view has them.
  setFocus(Qt::ActiveWindowFocusReason);
}

void CommunicationWindowDialpad::hideDialpad() {
  const bool hadKeyboard = isActiveWindow();
  hide();
  if (hadKeyboard && parentWidget()) parentWidget()->window()->activateWindow();
  emit dialpadVisibleChanged();
}

bool CommunicationWindowDialpad::handleKeyEvent(QKeyEvent* key) {
  if (!key) return false;
  QQuickItem* root = rootObject();
  if (key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier)) {
    if (root && !QMetaObject::invokeMethod(root, "appendClipboardText")) {
      TP_LOG("QML::CommunicationWindowDialpad::handleKeyEvent", TP::Core::Logging::LevelWarning)
          << "The dial pad scene cannot paste";
    }
    return true;
  }

  int digit = -1;
  const int k = key->key();
  if (k == Qt::Key_Escape) {
    if (isVisible()) hideDialpad();
    return true;
  } else if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    digit = k - Qt::Key_0;
  } else if (k == Qt::Key_Asterisk) {
    digit = StarDigit;
  } else if (k == Qt::Key_NumberSign || k == Qt::Key_Return || k == Qt::Key_Enter) {
    digit = HashDigit;
  }
  if (digit < 0) return false;
  if (!root || !QMetaObject::invokeMethod(root, "sendDTMF", Q_ARG(QVariant, QVariant(digit)))) {
    TP_LOG("QML::CommunicationWindowDialpad::handleKeyEvent", TP::Core::Logging::LevelWarning)
        << "The dial pad scene cannot send digit " << digit;
  }
  return true;
}

}  // namespace QML
