#include "RAZ/Controllers/CommsSessionController.h"

#include <QSet>
#include <QTimer>

#include <functional>

#include <TP/Core/Logging.h>

#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>
#include "RAZ/Actions/ActionData.h"
#include "RAZ/Actions/Enablers.h"
#include "RAZ/Actions/Source.h"
#include "RAZ/Controllers/ChatInterface.h"
#include "RAZ/Controllers/FtController.h"
#include "RAZ/Controllers/PartyName.h"
#include "RAZ/Controllers/PartySide.h"
#include "RAZ/Controllers/XmppChatController.h"
#include "RAZ/Data/ChatParticipant.h"
#include "RAZ/MediaEngine/CallControllerBase.h"
#include "RAZ/Models/ChatParticipants.h"
#include "RAZ/Models/Timeline.h"
#include "RAZ/Services/Xmpp/XmppJidValidator.h"
#include "RAZ/Sessions/SessionManagerBase.h"
#include "RAZ/Utils/Parsers.h"
#include "RAZ/Webcollab/WebcollabBase.h"
#include "RAZ/Xsi/XsiCredentialsControl.h"

namespace RAZ {
namespace Controllers {

namespace {
// How long the service takes to answer a call with its own parts (the
// conference bridge, a parked or pulled call).
const int kDialMs = 700;
// Dynamic properties of a session that the history reads when it ends.
const char* const kCallPlaced = "callPlaced";
const char* const kConnectedAt = "connectedAt";
const char* const kAnsweredWithChat = "answeredWithChat";
// A parked call taken back whose pictures ran when it was parked.
const char* const kPicturesOnRetrieve = "picturesOnRetrieve";
// A call to the user that the user declined.
const char* const kDeclined = "declined";
// The session's call: when it first rang, where it went and whether the
// party placed it (a call may join a chat that runs, and go before it).
const char* const kCallStartedAt = "callStartedAt";
const char* const kCallAddress = "callAddress";
const char* const kCallIncoming = "callIncoming";
// When the session's chat began (it may join a call that runs).
const char* const kChatStartedAt = "chatStartedAt";
// A session in a chat room of the room service (not My Room, not a chat
// with several people).
const char* const kListedRoom = "listedRoom";
// A personal room's session that is the user's own room.
const char* const kOwnRoom = "ownRoom";

// How a call to the user that was never answered ended, as the history
// tells it: answered with a chat, turned away by the user, or missed.
struct Unanswered {
  bool byChat = false;
  bool declined = false;
  bool missed = false;
};
Unanswered unansweredCall(const QObject* session, bool incoming, bool connected) {
  Unanswered out;
  if (!incoming || connected) return out;
  out.byChat = session->property(kAnsweredWithChat).toBool();
  out.declined = !out.byChat && session->property(kDeclined).toBool();
  out.missed = !out.byChat && !out.declined;
  return out;
}
}  // namespace

CommsSessionController::CommsSessionController(
    RAZ::Utils::SharedPointer<RAZ::Contacts::Contacts> contacts,
    RAZ::MediaEngine::CallControllerBase* calls, QObject* parent)
    : QObject(parent), m_contacts(contacts), m_calls(calls) {}

CommsSessionController::~CommsSessionController() = default;

QList<CommunicationSession*> CommsSessionController::commsList() const { return m_sessions; }

void CommsSessionController::setFileTransfers(FtController* transfers) { m_transfers = transfers; }

RAZ::Models::FTModel* CommsSessionController::transfersWith(
    RAZ::Contacts::IContact* contact) const {
  return m_transfers && contact ? m_transfers->getCreateFTModel(contact) : nullptr;
}

CommunicationSession* CommsSessionController::startSession(int contactId, const QString& name,
                                                           const QString& uri,
                                                           CommunicationSession::Kind kind,
                                                           bool incoming) {
  auto* session = new CommunicationSession(contactId, name, uri, kind, incoming, this);
  session->setProperty("startedAt", QDateTime::currentDateTime());
  m_sessions.append(session);
  // A party outside the list (the service's person for a number) is the
  // session's contact too: its windows show its picture and presence.
  if (RAZ::Contacts::ContactPtr party =
          m_contacts && contactId != 0 ? m_contacts->getContact(contactId) : nullptr)
    session->setContact(party.data());
  if (RAZ::Contacts::ContactPtr own = m_contacts ? m_contacts->ownContact() : nullptr) {
    // The user's audio conference number, as it is now and whenever the
    // user or the service changes it.
    QPointer<RAZ::Contacts::IContact> ownGuard(own.data());
    auto readNumber = [session, ownGuard] {
      if (ownGuard)
        session->setMyRoomConferenceNumber(
            ownGuard->getProperty(RAZ::Contacts::Properties::KeyMyRoomDialIn).toString());
    };
    readNumber();
    connect(own.data(), &RAZ::Contacts::IContact::changed, session, readNumber);
  }
  connect(session, &QObject::destroyed, this, &CommsSessionController::onSessionDestroyed);
  QPointer<CommunicationSession> chatting(session);
  connect(session, &CommunicationSession::chatActiveChanged, this, [chatting] {
    if (chatting && chatting->chatActive())
      chatting->setProperty(kChatStartedAt, QDateTime::currentDateTime());
  });
  // Parties invited to a call join it, those invited to a chat come into
  // the chat (the service answers from the event loop).
  QPointer<CommunicationSession> invited(session);
  connect(session, &CommunicationSession::participantsInvited, this,
          [this, invited](const QString& ids, const QString& address) {
            QTimer::singleShot(0, this, [this, invited, ids, address] {
              if (!invited) return;
              if (invited->getCall())
                joinParties(invited, ids, address);
              else if (invited->chatActive())
                inviteToChat(invited, ids, address);
            });
          });

  if (kind == CommunicationSession::KindCall || kind == CommunicationSession::KindVideoCall) {
    auto* call = new RAZ::MediaEngine::CallBasePtr(uri,
                                                   kind == CommunicationSession::KindVideoCall
                                                       ? RAZ::MediaEngine::CallBasePtr::TypeVideo
                                                       : RAZ::MediaEngine::CallBasePtr::TypeAudio,
                                                   incoming);
    // Held by count: the session's reference, the controller's, and any the
    // windows take.
    session->setCall(call);
    followCall(session, call);
    if (!incoming) {
      // Another call runs: the user is asked first, and that call is held.
      if (m_calls && !m_calls->confirmNewCall(call)) {
        TP_LOG("RAZ::Controllers::CommsSessionController::startSession",
               TP::Core::Logging::LevelInformation)
            << "The user kept the running call; the new one is not placed";
        m_sessions.removeAll(session);
        call->close(0);
        session->deleteLater();
        return nullptr;
      }
      if (m_partiesAnswer && m_partySide && !m_serviceAnswers)
        m_partySide->callPlaced(session, contactId);
    }
  } else if (kind == CommunicationSession::KindChat ||
             kind == CommunicationSession::KindGroupChat ||
             kind == CommunicationSession::KindMyRoom) {
    session->openChat();
    ChatInterface* chat = session->getChatInterface();
    // The peer writes under its address; its name is known to the chat.
    if (!chat->isRoom() && !name.isEmpty()) chat->getParticipants()->rename(chat->peer(), name);
  }
  if (kind == CommunicationSession::KindWebCollab && incoming) {
    // The party invites the user to see a screen: the share waits for an answer.
    auto* collab = new RAZ::Webcollab::WebcollabBase(QStringList{name});
    session->setWebCollab(collab);
    collab->setState(RAZ::Webcollab::WebcollabBase::StateInvited);
    // This client views the share with its own viewer: the user may accept.
    session->setShareAvailable(true);
  }
  announce(session, incoming);
  emit sessionStarted(session, incoming);
  return session;
}

void CommsSessionController::announce(CommunicationSession* session, bool incoming) {
  QPointer<CommunicationSession> guard(session);
  QTimer::singleShot(0, this, [this, guard, incoming] {
    if (!guard) return;
    emit sessionCreated(guard, incoming);
    // A session the user started is ready to be shown at once; one a party
    // starts waits for the user's answer, and a plain audio call is looked
    // after from the contact list unless the configuration says otherwise.
    // A room waits until the user is in it (or the new room exists).
    if (guard && !incoming && !guard->isOnlyAudioCall() && guard->roomMayShow())
      emit sessionReady(guard);
  });
}

void CommsSessionController::roomEntered(CommunicationSession* session) {
  if (!session) return;
  session->setRoomJoined(true);
  QPointer<CommunicationSession> guard(session);
  QTimer::singleShot(0, this, [this, guard] {
    if (guard) emit sessionReady(guard);
  });
}

CommunicationSession* CommsSessionController::receiveSession(int contactId,
                                                             CommunicationSession::Kind kind) {
  RAZ::Contacts::ContactPtr contact = m_contacts ? m_contacts->getContact(contactId) : nullptr;
  if (!contact) {
    TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
           TP::Core::Logging::LevelWarning)
        << "No contact with id " << contactId;
    return nullptr;
  }
  const bool call =
      kind == CommunicationSession::KindCall || kind == CommunicationSession::KindVideoCall;
  // One party, one chat: a party whose chat with the user runs writes in it.
  if (kind == CommunicationSession::KindChat)
    if (CommunicationSession* open = runningChatWith(contactId)) {
      TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
             TP::Core::Logging::LevelInformation)
          << "The party writes in the chat already running with it";
      return open;
    }
  // One party, one session: a party whose call with the user runs writes
  // in that call's session.
  if (kind == CommunicationSession::KindChat)
    if (CommunicationSession* open = runningSessionWith(contactId)) {
      TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
             TP::Core::Logging::LevelInformation)
          << "The party writes in the session of its call with the user";
      open->partyOpensChat();
      return open;
    }
  // One party, one window: a screen the party offers to share while its
  // chat or call with the user runs is offered there.
  if (kind == CommunicationSession::KindWebCollab)
    if (CommunicationSession* open = runningSessionWithoutShare(contactId)) {
      TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
             TP::Core::Logging::LevelInformation)
          << "The party offers its share in the session already running with it";
      open->offerPartyShare(contact->getDisplayName());
      return open;
    }
  // A caller known by a number alone calls from that number; a chat comes
  // from the party's chat address, the one the user's own chats with it
  // use.
  QString from = contact->getSipUri().isEmpty() ? contact->getIdentifier() : contact->getSipUri();
  if (kind == CommunicationSession::KindChat && !contact->getJid().isEmpty())
    from = contact->getJid();
  const QString note = call && m_partySide ? m_partySide->turnAwayNote() : QString();
  if (!note.isEmpty()) {
    TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
           TP::Core::Logging::LevelInformation)
        << "The call settings turn the call away";
    const int logKind = kind == CommunicationSession::KindVideoCall ? RAZ::Models::CallLog::Video
                                                                    : RAZ::Models::CallLog::Audio;
    const QString name = contact->getDisplayName();
    QTimer::singleShot(0, this, [this, contactId, from, name, logKind, note] {
      emit callTurnedAway(contactId, from, name, logKind, note);
    });
    return nullptr;
  }
  // One party, one session: a party whose chat with the user runs calls
  // in that chat's session.
  if (call)
    if (CommunicationSession* open = runningSessionWith(contactId))
      if (!open->callActive()) {
        TP_LOG("RAZ::Controllers::CommsSessionController::receiveSession",
               TP::Core::Logging::LevelInformation)
            << "The party calls in the session of its chat with the user";
        addCall(open, from, kind == CommunicationSession::KindVideoCall, true);
        return open;
      }
  return startSession(contactId, contact->getDisplayName(), from, kind, true);
}

void CommsSessionController::updateSession(CommunicationSession* session) {
  if (!session || !m_sessions.contains(session)) return;
  session->refresh();
  emit sessionUpdated(session);
}

CommunicationSession* CommsSessionController::answerWithChat(CommunicationSession* session) {
  RAZ::MediaEngine::CallBasePtr* call =
      session && m_sessions.contains(session) ? session->getCall() : nullptr;
  if (!call || !session->isIncoming()) return nullptr;
  // A call that rang in the party's chat is answered there.
  CommunicationSession* chat =
      session->chatActive() ? session : runningChatWith(session->contactId(), session);
  const bool running = chat;
  session->setProperty(kAnsweredWithChat, true);
  // Otherwise the party's one chat, as the user starts it from the list: at
  // the party's chat address, where its messages come from and where it
  // answers (the call's address reaches nobody who chats).
  RAZ::Contacts::IContact* contact = running ? nullptr : session->getContact();
  if (contact && !contact->getJid().isEmpty())
    chat = startSession(session->contactId(), contact->getDisplayName(), contact->getJid(),
                        CommunicationSession::KindChat, false);
  if (!chat) {
    chat = session;
    session->openChat();
  }
  call->close(RAZ::MediaEngine::CallBasePtr::CloseDeclined);
  if (running) {
    QPointer<CommunicationSession> guard(chat);
    QTimer::singleShot(0, this, [guard] {
      if (guard) emit guard->activated();
    });
  }
  return chat;
}

CommunicationSession* CommsSessionController::runningChatWith(
    int contactId, const CommunicationSession* other) const {
  if (contactId <= 0) return nullptr;
  CommunicationSession* chat = nullptr;
  for (CommunicationSession* s : qAsConst(m_sessions))
    if (s != other && s->contactId() == contactId && s->chatActive() && !s->isGroup()) chat = s;
  return chat;
}

CommunicationSession* CommsSessionController::runningSessionWith(int contactId) const {
  if (contactId <= 0) return nullptr;
  CommunicationSession* found = nullptr;
  for (CommunicationSession* s : qAsConst(m_sessions))
    if (s->contactId() == contactId && (s->chatActive() || s->callActive()) && !s->isGroup())
      found = s;
  return found;
}

bool CommsSessionController::addCall(CommunicationSession* session, const QString& address,
                                     bool video, bool incoming) {
  using RAZ::MediaEngine::CallBasePtr;
  auto* call =
      new CallBasePtr(address, video ? CallBasePtr::TypeVideo : CallBasePtr::TypeAudio, incoming);
  // Held here until the session takes it: a call the user does not place
  // after all is gone with this reference, and the session never had it.
  TP::Core::Refcounting::SmartPtr<CallBasePtr> held(call);
  if (!incoming && m_calls && !m_calls->confirmNewCall(call)) {
    TP_LOG("RAZ::Controllers::CommsSessionController::addCall", TP::Core::Logging::LevelInformation)
        << "The user kept the running call; the new one is not placed";
    return false;
  }
  followCall(session, call);
  if (incoming)
    session->partyAddsCall(call);
  else
    session->userAddsCall(call);
  if (!incoming && m_partiesAnswer && m_partySide && !m_serviceAnswers)
    m_partySide->callPlaced(session, session->contactId());
  return true;
}

void CommsSessionController::reportCall(CommunicationSession* session) {
  if (!session->property(kCallPlaced).toBool()) return;
  const QDateTime rang = session->property(kCallStartedAt).toDateTime();
  const QDateTime connected = session->property(kConnectedAt).toDateTime();
  const int seconds = connected.isValid() ? int(connected.secsTo(QDateTime::currentDateTime())) : 0;
  const bool incoming = session->property(kCallIncoming).toBool();
  const Unanswered outcome = unansweredCall(session, incoming, connected.isValid());
  QString address = session->property(kCallAddress).toString();
  if (address.isEmpty()) address = session->uri();
  emit sessionEnded(
      session->contactId(), address, PartyName::of(session),
      session->isVideoCall() ? RAZ::Models::CallLog::Video : RAZ::Models::CallLog::Audio, incoming,
      rang.isValid() ? rang : QDateTime::currentDateTime(), seconds, outcome.missed,
      RAZ::Models::CallLog::NoRoom, outcome.declined, outcome.byChat);
  // Told once: what the session records later is its chat.
  for (const char* key : {kCallPlaced, kConnectedAt, kCallStartedAt, kCallAddress, kCallIncoming,
                          kAnsweredWithChat, kDeclined})
    session->setProperty(key, QVariant());
}

CommunicationSession* CommsSessionController::runningSessionWithoutShare(int contactId) const {
  if (contactId <= 0) return nullptr;
  CommunicationSession* found = nullptr;
  for (CommunicationSession* s : qAsConst(m_sessions))
    if (s->contactId() == contactId && (s->chatActive() || s->callActive()) && !s->isGroup() &&
        !s->webCollabActive())
      found = s;
  return found;
}

void CommsSessionController::closeSession(CommunicationSession* session) {
  if (!session || !m_sessions.contains(session)) return;
  m_sessions.removeAll(session);
  // A call with one party is told as a call of its own, and a chat with
  // the party beside it as a chat, from when that chat began.
  const bool oneToOne = !session->isGroupChat() && !session->isMyRoom() && !session->isGroup();
  if (oneToOne) reportCall(session);
  const bool hadCall = session->property(kCallPlaced).toBool();
  QDateTime begun = session->property("startedAt").toDateTime();
  if (oneToOne && session->property(kChatStartedAt).toDateTime().isValid())
    begun = session->property(kChatStartedAt).toDateTime();
  const QDateTime connected = session->property(kConnectedAt).toDateTime();
  // A call's time counts from its answer; a chat's from its start.
  const QDateTime talking = hadCall ? connected : begun;
  const int seconds = talking.isValid() ? int(talking.secsTo(QDateTime::currentDateTime())) : 0;
  // A room's chat took place once the user was in the room (its chat may be
  // gone by now, left); one the service refused (members only, banned, a
  // password not given) or a new room never made held nothing. A chat with
  // one party took place when it still runs, or ran and was not turned away
  // (ended before its session: End Chat, the party leaving).
  const bool roomSession = session->isGroupChat() || session->isMyRoom();
  const bool chatOnly =
      !hadCall &&
      (roomSession ? session->roomJoined() : session->chatActive() || session->chatTookPlace());
  // Neither a call nor a chat (a room never entered, a screen shared and
  // nothing else): the history, which lists those, keeps no entry for it.
  const bool nothing = !hadCall && !chatOnly;
  const int kind = chatOnly ? RAZ::Models::CallLog::Chat
                            : (session->isVideoCall() ? RAZ::Models::CallLog::Video
                                                      : RAZ::Models::CallLog::Audio);
  // Turned away by the user: declined in its popup, or not taken over the
  // call that runs.
  const Unanswered outcome =
      unansweredCall(session, hadCall && session->isIncoming(), connected.isValid());
  // A room's communication is the room's (its address, its name), a chat
  // with several people theirs: none of them is the one first invited.
  using RAZ::Models::CallLog;
  int room = CallLog::NoRoom;
  QString name = PartyName::of(session);
  if (session->isMyRoom()) {
    room = session->property(kOwnRoom).toBool() ? CallLog::OwnPersonalRoom : CallLog::PersonalRoom;
    if (!session->roomOwner().isEmpty()) name = session->roomOwner();
    if (ChatInterface* chat = session->getChatInterface())
      if (!chat->getOwnerName().isEmpty()) name = chat->getOwnerName();
  } else if (chatOnly && session->property(kListedRoom).toBool()) {
    room = CallLog::ListedRoom;
  } else if (chatOnly && session->isGroupChat()) {
    room = CallLog::GroupChat;
    if (!session->groupChatSubject().isEmpty()) name = session->groupChatSubject();
  }
  if (!nothing)
    emit sessionEnded(room == CallLog::NoRoom ? session->contactId() : 0,
                      room == CallLog::GroupChat ? QString() : session->uri(), name, kind,
                      oneToOne && chatOnly ? session->chatIncoming() : session->isIncoming(),
                      begun.isValid() ? begun : QDateTime::currentDateTime(), seconds,
                      outcome.missed, room, outcome.declined, outcome.byChat);
  if (RAZ::MediaEngine::CallBasePtr* call = session->getCall()) {
    call->close(0);
    if (m_calls) m_calls->removeCall(call);
  }
  emit session->closed(session);
  session->deleteLater();
}

void CommsSessionController::closeAllSessions() {
  // A session may end another as it goes (a call's end closes its session
  // at once): closeSession passes over what has ended already.
  const QList<CommunicationSession*> running = m_sessions;
  for (CommunicationSession* session : running) closeSession(session);
}

CommunicationSession* CommsSessionController::getSession(
    RAZ::MediaEngine::CallBasePtr* call) const {
  if (!call) return nullptr;
  for (CommunicationSession* s : m_sessions)
    if (s->getCall() == call) return s;
  return nullptr;
}

CommunicationSession* CommsSessionController::getSession(const RAZ::MediaEngine::Call& call) const {
  return getSession(call.Raw());
}

bool CommsSessionController::isEmergencyNumber(const QString& address) {
  QString number = address.trimmed();
  if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) number = number.mid(4);
  number = number.section(QLatin1Char('@'), 0, 0);
  if (number.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive)) number = number.mid(4);
  static const QStringList emergency{QStringLiteral("112"), QStringLiteral("911"),
                                     QStringLiteral("999"), QStringLiteral("110"),
                                     QStringLiteral("000")};
  return emergency.contains(number);
}

void CommsSessionController::followCall(CommunicationSession* session,
                                        RAZ::MediaEngine::CallBasePtr* call) {
  if (m_calls) m_calls->addCall(call);
  QPointer<CommunicationSession> guard(session);
  QPointer<RAZ::MediaEngine::CallBasePtr> callGuard(call);
  // What the history needs once the call has gone: that there was one, and
  // when it was answered.
  session->setProperty(kCallPlaced, true);
  session->setProperty(kCallStartedAt, QDateTime::currentDateTime());
  session->setProperty(kCallAddress, call->remoteAddress());
  session->setProperty(kCallIncoming, call->isIncoming());
  connect(call, &RAZ::MediaEngine::CallBasePtr::opened, this, [guard] {
    if (guard && !guard->property(kConnectedAt).toDateTime().isValid())
      guard->setProperty(kConnectedAt, QDateTime::currentDateTime());
  });
  connect(call, &RAZ::MediaEngine::CallBasePtr::closed, this, [this, guard, callGuard] {
    if (!guard || !callGuard || guard->getCall() != callGuard.data()) return;
    if (callGuard->isIncoming() &&
        callGuard->getCloseReason() == RAZ::MediaEngine::CallBasePtr::CloseDeclined)
      guard->setProperty(kDeclined, true);
    // The call part ends; a session with nothing else running ends too.
    guard->setCall(nullptr);
    const uint state = guard->getState();
    if (state == CommunicationSession::StateNothing || state == CommunicationSession::StateGroup)
      closeSession(guard);
    else if (!(state & CommunicationSession::StateGroup))
      // The chat with the party goes on: the call is over all the same.
      reportCall(guard);
  });
}

void CommsSessionController::onSessionDestroyed(QObject* session) {
  // Sessions deleted with the controller (session end) need no report.
  for (int i = m_sessions.size() - 1; i >= 0; --i)
    if (static_cast<QObject*>(m_sessions.at(i)) == session) m_sessions.removeAt(i);
}

void CommsSessionController::createCall(const QList<RAZ::Contacts::ContactPtr>& contacts,
                                        RAZ::Contacts::Properties::Key key,
                                        RAZ::Actions::Action::Id action) {
  QList<RAZ::Contacts::ContactPtr> valid;
  for (const auto& c : contacts)
    if (c) valid.append(c);
  if (valid.isEmpty()) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createCall", TP::Core::Logging::LevelWarning)
        << "No contact to call";
    return;
  }
  const auto kind = action == RAZ::Actions::Action::VideoCall ? CommunicationSession::KindVideoCall
                                                              : CommunicationSession::KindCall;
  const RAZ::Contacts::ContactPtr first = valid.first();
  QString address = first->getProperty(key).toString();
  if (address.isEmpty()) address = first->getSipUri();
  if (address.isEmpty() && !first->numberTypes().isEmpty())
    address = first->getProperty(first->numberTypes().first()).toString();
  if (isEmergencyNumber(address)) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createCall", TP::Core::Logging::LevelWarning)
        << "Emergency numbers are not called from this client";
    QTimer::singleShot(0, this, [this] { emit emergencyCallNotification(); });
    return;
  }
  // A number or address typed or linked is put through to whoever owns it:
  // the call is then a call to that party, named as the party is.
  RAZ::Contacts::ContactPtr party = first;
  if (m_partyLookup && !address.isEmpty() && (first->isTemporary() || !first->isInStore())) {
    if (RAZ::Contacts::ContactPtr owner = m_partyLookup(address)) party = owner;
  }
  const bool fromPhone = action == RAZ::Actions::Action::CallFromPhone;
  if (address.isEmpty()) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createCall", TP::Core::Logging::LevelWarning)
        << "The party has no address to call";
    // The telephony service reports a call it cannot place from the phone.
    auto* account = qobject_cast<RAZ::Sessions::SessionManagerBase*>(parent());
    QPointer<RAZ::Xsi::XsiEngine> xsi(account ? account->xsiEngine() : nullptr);
    if (fromPhone && xsi)
      QTimer::singleShot(0, xsi, [xsi] {
        if (xsi) xsi->reportCallError(RAZ::Xsi::XsiCallback::ParticipantNotFound);
      });
    return;
  }
  // One party, one session: the call joins the party's chat that runs;
  // the party's call that runs comes forward instead of a second one.
  CommunicationSession* open = valid.size() == 1 ? runningSessionWith(party->getId()) : nullptr;
  if (open && open->callActive()) {
    QPointer<CommunicationSession> guard(open);
    QTimer::singleShot(0, this, [guard] {
      if (guard) guard->activate();
    });
    return;
  }
  if (open) {
    if (addCall(open, address, kind == CommunicationSession::KindVideoCall, false) && fromPhone &&
        open->getCall())
      open->getCall()->setCallKind(RAZ::MediaEngine::CallBasePtr::KindClickToDial);
    return;
  }
  CommunicationSession* session =
      startSession(party->getId(), party->getDisplayName(), address, kind, false);
  if (!session) return;
  if (party != first) session->setContact(party.data());
  session->setConference(valid.size() > 1);
  if (fromPhone && session->getCall())
    session->getCall()->setCallKind(RAZ::MediaEngine::CallBasePtr::KindClickToDial);
}

void CommsSessionController::createChat(const QList<RAZ::Contacts::ContactPtr>& contacts) {
  QList<RAZ::Contacts::ContactPtr> valid;
  QStringList failed;
  for (const auto& c : contacts) {
    if (!c) continue;
    if (c->getJid().isEmpty())
      failed << c->getDisplayName();
    else
      valid.append(c);
  }
  if (!failed.isEmpty()) {
    QTimer::singleShot(0, this, [this, failed] { emit failedToAddContacts(failed); });
  }
  if (valid.isEmpty()) return;
  const RAZ::Contacts::ContactPtr first = valid.first();
  // One party, one chat: a chat with the party that runs comes forward
  // instead of a second one, whose messages would show in one window only.
  if (valid.size() == 1)
    if (CommunicationSession* open = runningChatWith(first->getId())) {
      QPointer<CommunicationSession> guard(open);
      QTimer::singleShot(0, this, [guard] {
        if (guard) guard->activate();
      });
      return;
    }
  // One party, one session: the chat joins the party's call that runs.
  if (valid.size() == 1)
    if (CommunicationSession* open = runningSessionWith(first->getId())) {
      open->userOpensChat();
      return;
    }
  const auto kind =
      valid.size() > 1 ? CommunicationSession::KindGroupChat : CommunicationSession::KindChat;
  CommunicationSession* session =
      startSession(first->getId(), first->getDisplayName(), first->getJid(), kind, false);
  if (valid.size() > 1) {
    QStringList names;
    for (const auto& c : valid) names << c->getDisplayName();
    session->setGroupChatSubject(names.join(QStringLiteral(", ")));
    // Everybody chosen is in the chat from its start, under the name the
    // list gives them: the window lists them, and what each writes is
    // signed with that name, never with a chat address.
    if (RAZ::Models::ChatParticipants* people =
            session->getChatInterface() ? session->getChatInterface()->getParticipants() : nullptr)
      for (const auto& c : valid) {
        people->addParticipant(c->getDisplayName(), RAZ::Data::ChatParticipant::Member, c.data());
        people->add(c->getJid(), c->getDisplayName());
      }
    // The user opens the chat with the people chosen: nothing to wait for
    // before its window shows.
    session->setRoomJoined(true);
  }
}

void CommsSessionController::createChat() {
  // A chat without participants is a new room; the room service builds it.
  emit newRoomRequested();
}

void CommsSessionController::joinRoom(const QString& roomJid, const QString& roomName) {
  if (roomJid.isEmpty()) return;
  CommunicationSession* session = startSession(-1, roomName.isEmpty() ? roomJid : roomName, roomJid,
                                               CommunicationSession::KindGroupChat, false);
  session->setGroupChatSubject(roomName);
  session->setProperty(kListedRoom, true);
  // The room is known by its name while it is being joined.
  if (ChatInterface* chat = session->getChatInterface()) chat->setRoomName(roomName);
}

void CommsSessionController::createMyRoomSession(RAZ::Contacts::Const::ContactPtr owner,
                                                 const QString& reason) {
  if (!owner) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createMyRoomSession",
           TP::Core::Logging::LevelWarning)
        << "No room owner";
    return;
  }
  CommunicationSession* session =
      startSession(owner->getId(), owner->getDisplayName(), owner->getJid(),
                   CommunicationSession::KindMyRoom, false);
  session->setInviteReason(reason);
  session->setRoomOwner(owner->getDisplayName());
  const RAZ::Contacts::ContactPtr own = m_contacts ? m_contacts->ownContact() : nullptr;
  session->setProperty(kOwnRoom, own && own.data() == owner.data());
  // A personal room is entered as it opens: no password, no members list.
  session->setRoomJoined(true);
}

void CommsSessionController::createMyRoomSession(const QString& call, const QString& chat,
                                                 const QString& webcollab) {
  if (call.isEmpty() && chat.isEmpty() && webcollab.isEmpty()) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createMyRoomSession",
           TP::Core::Logging::LevelWarning)
        << "Empty room";
    return;
  }
  // A room of the chat service is the same room however it is reached: it
  // is joined as from the rooms list, and a room already open comes forward.
  if (m_rooms && !chat.isEmpty() && m_rooms->hasRoom(chat)) {
    m_rooms->createGroupChat(chat);
    return;
  }
  const QString address = chat.isEmpty() ? call : chat;
  if (CommunicationSession* open = sessionByUri(address)) {
    if (open->isMyRoom()) {
      QPointer<CommunicationSession> guard(open);
      QTimer::singleShot(0, this, [guard] {
        if (guard) guard->activate();
      });
      return;
    }
  }
  // The room's owner, by the room's address: a known contact's name, else
  // the owner's address.
  using RAZ::Services::Xmpp::XmppJidValidator;
  const QString ownerJid = XmppJidValidator::getRoomJidPart(chat, XmppJidValidator::RoomMyRoom);
  const RAZ::Contacts::ContactPtr own = m_contacts ? m_contacts->ownContact() : nullptr;
  const bool mine =
      own && !ownerJid.isEmpty() && own->getJid().compare(ownerJid, Qt::CaseInsensitive) == 0;
  const RAZ::Contacts::ContactPtr owner =
      mine ? own
           : (m_contacts && !ownerJid.isEmpty() ? m_contacts->getContactByJid(ownerJid) : nullptr);
  const QString ownerName = owner ? owner->getDisplayName() : QString();
  CommunicationSession* session = startSession(-1, ownerName.isEmpty() ? address : ownerName,
                                               address, CommunicationSession::KindMyRoom, false);
  // The user's own room is known as such (its title says so).
  if (mine) session->setContact(own.data());
  session->setProperty(kOwnRoom, mine);
  session->setConference(!call.isEmpty());
  session->setRoomJoined(true);
  if (ChatInterface* room = session->getChatInterface()) {
    room->setOwnerNames(ownerName, ownerJid.isEmpty() ? address : ownerJid);
    room->setIsRoomOwner(mine);
    room->setOwnAffiliation(mine ? RAZ::Data::ChatParticipant::Owner
                                 : RAZ::Data::ChatParticipant::Member);
  }
  if (!call.isEmpty()) joinConference(session, call);
}

void CommsSessionController::setChatRooms(XmppChatController* rooms) { m_rooms = rooms; }

void CommsSessionController::joinConference(CommunicationSession* session, const QString& address) {
  auto* call =
      new RAZ::MediaEngine::CallBasePtr(address, RAZ::MediaEngine::CallBasePtr::TypeAudio, false);
  session->setCall(call);
  followCall(session, call);
  // Another call runs and the user keeps it: the room stays open without
  // its call.
  if (m_calls && !m_calls->confirmNewCall(call)) {
    call->close(0);
    return;
  }
  call->setConference(true);
  // The conference bridge takes the call at once.
  QPointer<CommunicationSession> guard(session);
  QTimer::singleShot(kDialMs, this, [guard] {
    RAZ::MediaEngine::CallBasePtr* c = guard ? guard->getCall() : nullptr;
    if (c && c->getCallState() == RAZ::MediaEngine::CallBasePtr::StateDialing)
      c->setCallState(RAZ::MediaEngine::CallBasePtr::StateInCall);
  });
}

void CommsSessionController::createWebCollabSession(const QStringList& participants) {
  if (participants.isEmpty()) {
    TP_LOG("RAZ::Controllers::CommsSessionController::createWebCollabSession",
           TP::Core::Logging::LevelWarning)
        << "No participants";
    return;
  }
  CommunicationSession* session = startSession(-1, participants.first(), participants.first(),
                                               CommunicationSession::KindWebCollab, false);
  auto* collab = new RAZ::Webcollab::WebcollabBase(participants);
  session->setWebCollab(collab);
  collab->setState(RAZ::Webcollab::WebcollabBase::StateConnecting);
}

QList<RAZ::Contacts::ContactPtr> CommsSessionController::contactsOf(
    RAZ::Actions::Source& source) const {
  QList<RAZ::Contacts::ContactPtr> result;
  QList<QObject*> objects;
  if (auto* composite = qobject_cast<RAZ::Actions::SourceComposite*>(&source))
    objects = composite->sources();
  else
    objects << &source;
  for (QObject* o : qAsConst(objects)) {
    auto* c = qobject_cast<RAZ::Contacts::IContact*>(o);
    if (c && c->standsForNumber()) {
      // What was dialled: the call keeps the number while the field that
      // fills the contact goes on changing.
      const QString number = c->getProperty(RAZ::Contacts::Properties::KeyWork).toString();
      if (m_contacts && !number.isEmpty())
        result << RAZ::Contacts::ContactPtr(m_contacts->createTemporaryContact(
            {{QString::number(RAZ::Contacts::Properties::KeyWork), number}}));
    } else if (c)
      result << RAZ::Contacts::ContactPtr(c);
    else if (auto* e = qobject_cast<RAZ::Models::TimelineEntry*>(o))
      result << RAZ::Contacts::ContactPtr(e->getContact());
    else if (auto* g = qobject_cast<RAZ::Contacts::IGroup*>(o)) {
      // The favourites group's chat or call is with its members.
      if (m_contacts && g->getId() == RAZ::Contacts::IGroup::FavouritesId) {
        const auto members = m_contacts->favourites();
        for (RAZ::Contacts::IContact* member : members) result << RAZ::Contacts::ContactPtr(member);
      }
    } else if (auto* d = qobject_cast<RAZ::Actions::DialStringSource*>(o))
      if (m_contacts && !d->number().isEmpty())
        result << RAZ::Contacts::ContactPtr(m_contacts->createTemporaryContact(
            {{QString::number(RAZ::Contacts::Properties::KeyWork), d->number()}}));
  }
  return result;
}

namespace {

bool callInProgress(const CommunicationSession* session) {
  const RAZ::MediaEngine::CallBasePtr* call = session ? session->getCall() : nullptr;
  if (!call) return false;
  const int state = call->getCallState();
  return state == RAZ::MediaEngine::CallBasePtr::StateInCall ||
         state == RAZ::MediaEngine::CallBasePtr::StateHeld;
}

}  // namespace

void CommsSessionController::actOnSession(CommunicationSession* session, int id) {
  switch (id) {
    case RAZ::Actions::Action::Chat:
      if (session->chatActive()) {
        session->closeChat();
      } else if (CommunicationSession* open =
                     session->isGroup() ? nullptr
                                        : runningChatWith(session->contactId(), session)) {
        // One party, one chat: the one running with the party comes forward.
        QPointer<CommunicationSession> guard(open);
        QTimer::singleShot(0, this, [guard] {
          if (guard) guard->activate();
        });
      } else {
        session->userOpensChat();
      }
      break;
    case RAZ::Actions::Action::Call:
    case RAZ::Actions::Action::VideoCall:
      if (session->callActive()) break;
      if (!session->isGroup()) {
        // The party is called where calls to it go, not at its chat
        // address, and its phone rings as for any call to it.
        QString address = session->uri();
        if (RAZ::Contacts::IContact* party = session->getContact())
          if (!party->getSipUri().isEmpty() || !party->getIdentifier().isEmpty())
            address = party->getSipUri().isEmpty() ? party->getIdentifier() : party->getSipUri();
        if (!addCall(session, address, id == RAZ::Actions::Action::VideoCall, false)) return;
      } else {
        // A group's call goes to its conference, which takes it at once.
        auto* call = new RAZ::MediaEngine::CallBasePtr(
            session->uri(),
            id == RAZ::Actions::Action::VideoCall ? RAZ::MediaEngine::CallBasePtr::TypeVideo
                                                  : RAZ::MediaEngine::CallBasePtr::TypeAudio,
            false);
        session->userAddsCall(call);
        followCall(session, call);
        if (m_calls && !m_calls->confirmNewCall(call)) {
          call->close(0);
          return;
        }
        call->setCallState(RAZ::MediaEngine::CallBasePtr::StateInCall);
        if (id == RAZ::Actions::Action::VideoCall) call->startVideo();
      }
      break;
    case RAZ::Actions::Action::DesktopShare:
      if (session->webCollabActive()) {
        session->closeWebcollab();
      } else {
        // The user presents: the share runs as soon as the service has it.
        auto* collab = new RAZ::Webcollab::WebcollabBase({session->uri()});
        collab->setOwner(true);
        session->setWebCollab(collab);
        collab->setState(RAZ::Webcollab::WebcollabBase::StateConnecting);
        QPointer<RAZ::Webcollab::WebcollabBase> guard(collab);
        QTimer::singleShot(0, this, [guard] {
          if (guard && guard->getState() == RAZ::Webcollab::WebcollabBase::StateConnecting)
            guard->setState(RAZ::Webcollab::WebcollabBase::Sharing);
        });
      }
      break;
    case RAZ::Actions::Action::EndAllCalls:
      // The call's end takes the call part (or the session) with it.
      if (session->callActive()) session->getCall()->close(0);
      return;
    case RAZ::Actions::Action::EndChats:
      session->closeChat();
      break;
    case RAZ::Actions::Action::Conference:
    case RAZ::Actions::Action::Transfer: {
      // From the list of running communications these go with the user's
      // one other call, as "Conference with" and "Transfer to" of the
      // call's window do; with none, or several to choose from, the window
      // is where to pick.
      CommunicationSession* other = nullptr;
      int others = 0;
      for (CommunicationSession* s : qAsConst(m_sessions))
        if (s != session && callInProgress(s)) {
          other = s;
          ++others;
        }
      if (others != 1 || !callInProgress(session) ||
          (id == RAZ::Actions::Action::Transfer && other->isGroup())) {
        TP_LOG("RAZ::Controllers::CommsSessionController::actOnSession",
               TP::Core::Logging::LevelInformation)
            << "Action " << id << " has no one other call to go with";
        if (callInProgress(session)) emit session->partyPickRequested(id);
        return;
      }
      if (id == RAZ::Actions::Action::Conference) {
        joinParties(session, QString::number(other->contactId()), other->uri());
      } else {
        other->setCallTransferAssociatedSession(session, true);
        session->setCallTransferAssociatedSession(other, false);
        session->transferCall(QString());
      }
      return;
    }
    default:
      TP_LOG("RAZ::Controllers::CommsSessionController::actOnSession",
             TP::Core::Logging::LevelInformation)
          << "Action " << id << " has no effect on this service";
      return;
  }
  // Nothing left running: the session ends.
  if (session->getState() == CommunicationSession::StateNothing ||
      session->getState() == CommunicationSession::StateGroup)
    closeSession(session);
}

void CommsSessionController::callFeatureCode(int actionId) {
  auto* park = qobject_cast<RAZ::Actions::CallParkEnabler*>(m_callPark);
  if (!park || !m_contacts) {
    TP_LOG("RAZ::Controllers::CommsSessionController::callFeatureCode",
           TP::Core::Logging::LevelWarning)
        << "No call-park service for action " << actionId;
    return;
  }
  const QString code = actionId == RAZ::Actions::Action::PullCall ? park->getCallPullCode()
                                                                  : park->getRetrieveCallParkCode();
  CommunicationSession* session = nullptr;
  const bool retrieving = actionId != RAZ::Actions::Action::PullCall && !m_parked.isEmpty();
  m_serviceAnswers = true;
  if (retrieving) {
    // The parked party is put through again: the call is with them.
    const ParkedCall parked = m_parked.takeLast();
    session = startSession(
        parked.contactId, parked.name, parked.uri,
        parked.video ? CommunicationSession::KindVideoCall : CommunicationSession::KindCall, false);
    // Kept by the service when the user did not take it after all.
    if (!session)
      m_parked.append(parked);
    else if (parked.pictures)
      session->setProperty(kPicturesOnRetrieve, true);
  } else {
    // The service's feature code is dialled like a number; the session's
    // party is the code itself, which the lists name by what it does.
    RAZ::Contacts::IContact* party = m_contacts->createTemporaryContact(
        {{QString::number(RAZ::Contacts::Properties::KeyWork), code},
         {QString::number(RAZ::Contacts::Properties::KeyDisplayName), code}});
    session = startSession(party->getId(), code, code, CommunicationSession::KindCall, false);
    if (session) session->setContact(party);
  }
  m_serviceAnswers = false;
  if (!session) return;
  if (actionId == RAZ::Actions::Action::RetrieveParkedCallOnPhone && session->getCall())
    session->getCall()->setCallKind(RAZ::MediaEngine::CallBasePtr::KindClickToDial);
  // The service itself answers: the parked or pulled call is put through.
  QPointer<CommunicationSession> guard(session);
  QTimer::singleShot(kDialMs, this, [guard] {
    RAZ::MediaEngine::CallBasePtr* call = guard ? guard->getCall() : nullptr;
    if (!call || call->getCallState() != RAZ::MediaEngine::CallBasePtr::StateDialing) return;
    call->setCallState(RAZ::MediaEngine::CallBasePtr::StateInCall);
    // A video call parked with its pictures running shows them again.
    if (guard->property(kPicturesOnRetrieve).toBool()) call->startVideo();
  });
}

bool CommsSessionController::parkCall(CommunicationSession* session, const QString& address) {
  const QString at = address.trimmed();
  if (!session || !m_sessions.contains(session) || !callInProgress(session) || session->isGroup() ||
      (!RAZ::Utils::PhoneNumberParser::isValidPhoneNumber(at) &&
       !RAZ::Utils::SipUriParser().isValid(at))) {
    TP_LOG("RAZ::Controllers::CommsSessionController::parkCall", TP::Core::Logging::LevelWarning)
        << "No call to park, or nowhere to park it";
    return false;
  }
  RAZ::MediaEngine::CallBasePtr* call = session->getCall();
  const bool pictures = call->getVideoState() != RAZ::MediaEngine::CallBasePtr::VideoNone;
  m_parked.append({session->contactId(), PartyName::of(session), session->uri(), at,
                   call->isVideoCall() || pictures, pictures});
  TP_LOG("RAZ::Controllers::CommsSessionController::parkCall", TP::Core::Logging::LevelInformation)
      << "Call parked";
  // The party waits at the service now: the user's call ends (a chat
  // beside it goes on).
  call->close(0);
  return true;
}

void CommsSessionController::actionTriggered(RAZ::Actions::ActionData& data,
                                             RAZ::Actions::Source& source) {
  const auto id = RAZ::Actions::Action::Id(data.getId());
  if (id == RAZ::Actions::Action::RetrieveParkedCallHere ||
      id == RAZ::Actions::Action::RetrieveParkedCallOnPhone ||
      id == RAZ::Actions::Action::PullCall) {
    callFeatureCode(id);
    return;
  }
  if (!RAZ::Actions::Action::isCommunicationAction(id) && id != RAZ::Actions::Action::Email) return;
  TP_LOG("RAZ::Controllers::CommsSessionController::actionTriggered",
         TP::Core::Logging::LevelDetail)
      << "Action " << id;
  // Actions on running sessions (the active-communications list).
  QList<CommunicationSession*> sessions;
  if (auto* composite = qobject_cast<RAZ::Actions::SourceComposite*>(&source))
    sessions = composite->getCommunicationSessions();
  else if (auto* s = qobject_cast<CommunicationSession*>(&source))
    sessions << s;
  if (id == RAZ::Actions::Action::JoinRoom) {
    // A room of the history: the one entry selected.
    QList<QObject*> picked;
    if (auto* composite = qobject_cast<RAZ::Actions::SourceComposite*>(&source))
      picked = composite->sources();
    else
      picked << &source;
    auto* entry =
        picked.size() == 1 ? qobject_cast<RAZ::Models::TimelineEntry*>(picked.first()) : nullptr;
    if (entry && entry->room() == RAZ::Models::CallLog::ListedRoom) {
      emit roomRequested(entry->roomJid());
      return;
    }
    if (entry && entry->room() == RAZ::Models::CallLog::OwnPersonalRoom) {
      emit myRoomRequested();
      return;
    }
    if (entry && entry->room() == RAZ::Models::CallLog::PersonalRoom) {
      // Somebody's room is reached by its address, as a link to it is.
      using RAZ::Services::Xmpp::XmppJidValidator;
      const QString address = entry->record().address;
      const bool chat =
          !XmppJidValidator::getRoomJidPart(address, XmppJidValidator::RoomMyRoom).isEmpty();
      createMyRoomSession(chat ? QString() : address, chat ? address : QString(), QString());
      return;
    }
  }
  const QList<RAZ::Contacts::ContactPtr> contacts = contactsOf(source);
  if (!sessions.isEmpty() && contacts.isEmpty()) {
    const auto snapshot = QList<QPointer<CommunicationSession>>(sessions.begin(), sessions.end());
    for (const QPointer<CommunicationSession>& s : snapshot)
      if (s) actOnSession(s, id);
    return;
  }
  if (contacts.isEmpty()) return;
  switch (id) {
    case RAZ::Actions::Action::Chat:
      createChat(contacts);
      break;
    case RAZ::Actions::Action::Call:
    case RAZ::Actions::Action::CallFromPhone:
    case RAZ::Actions::Action::VideoCall: {
      const int type = data.getPropertyType();
      const auto key = type >= RAZ::Contacts::Properties::KeyWork
                           ? static_cast<RAZ::Contacts::Properties::Key>(type)
                           : RAZ::Contacts::Properties::KeyUri;
      createCall(contacts, key, id);
      break;
    }
    case RAZ::Actions::Action::Email: {
      // One message to everybody chosen.
      QStringList mails;
      for (const auto& c : contacts) {
        const QString mail = c->getProperty(RAZ::Contacts::Properties::KeyEmail).toString();
        if (!mail.isEmpty()) mails << mail;
      }
      // Set as the address part alone: an address from a directory that
      // holds "?" or "&" adds no subject, body or further recipient.
      if (!mails.isEmpty()) {
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(mails.join(QLatin1Char(',')), QUrl::DecodedMode);
        QDesktopServices::openUrl(url);
      }
      break;
    }
    default:
      TP_LOG("RAZ::Controllers::CommsSessionController::actionTriggered",
             TP::Core::Logging::LevelInformation)
          << "Action " << id << " needs a running communication";
      break;
  }
}

int CommsSessionController::getConferencingOptions(CommunicationSession* other, bool,
                                                   const QString&) const {
  return m_sessions.contains(other) && callInProgress(other) ? 1 : 0;
}

bool CommsSessionController::canTransferWith(CommunicationSession* other, bool,
                                             const QString&) const {
  return m_sessions.contains(other) && callInProgress(other) && !other->isGroup();
}

void CommsSessionController::joinParties(CommunicationSession* session, const QString& contactIds,
                                         const QString& address) {
  if (!session || !m_sessions.contains(session) || !callInProgress(session)) {
    TP_LOG("RAZ::Controllers::CommsSessionController::joinParties",
           TP::Core::Logging::LevelInformation)
        << "No call in progress to join parties to";
    return;
  }
  QStringList parties = session->conferenceParties();
  if (parties.isEmpty()) parties << PartyName::of(session);
  const int before = parties.size();
  QList<int> ids;
  const auto parts = contactIds.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& id : parts) ids << id.toInt();
  if (ids.isEmpty() && !address.isEmpty() && m_contacts)
    if (RAZ::Contacts::IContact* c = m_contacts->findOrCreateContact(address)) ids << c->getId();
  for (int id : qAsConst(ids)) {
    if (id == session->contactId()) continue;
    RAZ::Contacts::ContactPtr contact = m_contacts ? m_contacts->getContact(id) : nullptr;
    CommunicationSession* other = nullptr;
    for (CommunicationSession* s : qAsConst(m_sessions))
      if (s != session && s->contactId() == id && s->getCall()) other = s;
    QString name = contact ? contact->getDisplayName() : QString();
    if (other) {
      if (name.isEmpty()) name = PartyName::of(other);
      // The party leaves the user's other call for the conference.
      other->getCall()->close(0);
    } else if (!contact || !contact->isOnline()) {
      TP_LOG("RAZ::Controllers::CommsSessionController::joinParties",
             TP::Core::Logging::LevelInformation)
          << "Party " << id << " does not answer the conference call";
      continue;
    }
    if (name.isEmpty()) name = address;
    if (!name.isEmpty() && !parties.contains(name)) parties << name;
  }
  if (parties.size() > before || !session->isConference()) {
    if (parties.size() > 1) {
      // The parties talk in the conference at once: a call merged from its
      // held side is taken back, not left on hold.
      RAZ::MediaEngine::CallBasePtr* call = session->getCall();
      if (call && call->getCallState() == RAZ::MediaEngine::CallBasePtr::StateHeld) {
        if (m_calls) m_calls->holdOthers(call);
        call->setCallState(RAZ::MediaEngine::CallBasePtr::StateInCall);
      }
      session->joinConference(parties);
    }
  }
}

void CommsSessionController::inviteToChat(CommunicationSession* session, const QString& contactIds,
                                          const QString& address) {
  if (!session || !m_sessions.contains(session) || !session->chatActive() || !m_contacts) return;
  QList<int> ids;
  const auto parts = contactIds.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& id : parts) ids << id.toInt();
  if (ids.isEmpty() && !address.isEmpty())
    if (RAZ::Contacts::IContact* c = m_contacts->findOrCreateContact(address)) ids << c->getId();
  RAZ::Models::ChatParticipants* people =
      session->getChatInterface() ? session->getChatInterface()->getParticipants() : nullptr;
  QList<RAZ::Contacts::ContactPtr> joining;
  QSet<int> seen;
  QStringList failed;
  for (int id : qAsConst(ids)) {
    if (id == session->contactId() || seen.contains(id)) continue;
    seen.insert(id);
    RAZ::Contacts::ContactPtr contact = m_contacts->getContact(id);
    if (!contact) continue;
    if (contact->getJid().isEmpty())
      failed << contact->getDisplayName();
    else if (!(people && people->participants().contains(contact->getJid())))
      joining << contact;
  }
  if (!failed.isEmpty())
    QTimer::singleShot(0, this, [this, failed] { emit failedToAddContacts(failed); });
  if (joining.isEmpty()) return;
  if (session->isGroup()) {
    if (!people) return;
    for (const auto& c : qAsConst(joining)) {
      people->addParticipant(c->getDisplayName(), RAZ::Data::ChatParticipant::Member, c.data());
      people->add(c->getJid(), c->getDisplayName());
    }
    return;
  }
  // The one-to-one chat stays as it is; the party and the invited open the
  // new one together.
  RAZ::Contacts::ContactPtr party = m_contacts->getContact(session->contactId());
  if (party && !party->getJid().isEmpty()) joining.prepend(party);
  if (joining.size() > 1) createChat(joining);
}

CommunicationSession* CommsSessionController::sessionByUri(const QString& uri) const {
  for (CommunicationSession* s : m_sessions)
    if (s && s->uri() == uri) return s;
  return nullptr;
}

void CommsSessionController::handleCommsCustomActions() {
  auto* entry = qobject_cast<QAction*>(sender());
  if (!entry) return;
  const int action = entry->data().toInt();
  const QString from = entry->property(getOriginatorKey().toLatin1().constData()).toString();
  const QString to = entry->property(getDestinationKey().toLatin1().constData()).toString();
  CommunicationSession* origin = sessionByUri(from);
  CommunicationSession* target = sessionByUri(to);
  if (!origin || !target || origin == target) {
    TP_LOG("RAZ::Controllers::CommsSessionController", TP::Core::Logging::LevelWarning)
        << "No sessions for the custom action " << action;
    return;
  }
  if (action == RAZ::Actions::Action::Conference) {
    // The other party joins this call: one conference, the other call ends.
    joinParties(origin, QString::number(target->contactId()), target->uri());
  } else if (action == RAZ::Actions::Action::Transfer) {
    // This party is handed over to the party of the other call: the two talk
    // to each other, so both of the user's calls end, the held one too.
    target->setCallTransferAssociatedSession(origin, true);
    origin->setCallTransferAssociatedSession(target, false);
    if (!origin->transferCall(QString())) return;
  } else {
    return;
  }
  emit customActionHandled(action, from, to);
}

}  // namespace Controllers
}  // namespace RAZ
