#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>

class QObject;

namespace RAZ {
namespace MediaEngine {

// Where one kind of sound plays and how loud. The sound facility sets it;
// its sounds read the device as they start and the volume and mute while
// they play (from threads of their own).
struct SoundOutput {
  QByteArray device;             // an id of the playback devices; empty: the default
  std::atomic<int> volume{100};  // 0 to 100
  std::atomic<bool> muted{false};
};

// The program's own sounds (ringers, notifications, previews) play on the
// ringing output as loud as the output is; a call's own sounds (its calling
// tone) play on the call's output at the speaker's volume and mute, as the
// call's voice does.
struct SoundOutputs {
  SoundOutput sounds;
  SoundOutput call;
};

// One playable sound, made by the sound facility for a file. Owned by whoever
// asked for it; destroying it stops it.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts from the beginning; with `loop` the sound repeats until stop().
  // False when the sound cannot be started (the reason is logged).
  virtual bool start(bool loop) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  virtual QString fileName() const = 0;
  // What a sound server's mixer lists the sound's stream as, under the
  // program's name ("Ringer", "Message"), from the next start; without one,
  // the file's base name.
  virtual void setStreamName(const QString& name) { m_streamName = name; }
  QString streamName() const { return m_streamName; }
  // What the desktop routes, ducks and restores the sound's stream by (a
  // sound server's media role: "phone" for a ringer, "event" for a
  // notification), from the next start; without one, a looping sound is
  // taken for a ringer and any other for a notification.
  virtual void setRole(const QByteArray& role) { m_role = role; }
  QByteArray role() const { return m_role; }
  // A call's own sound plays where and as loud as the call is heard, from
  // the next start.
  virtual void setCallSound(bool call) { m_callSound = call; }
  bool isCallSound() const { return m_callSound; }

 protected:
  QString m_streamName;
  QByteArray m_role;
  bool m_callSound = false;
};

// The media engine's sound service: turns a file name (a resource path such
// as ":/sounds/calling.wav" or a file path) into a sound object.
class SoundFacility {
 public:
  virtual ~SoundFacility() = default;
  // Null when the file does not exist or cannot be decoded (logged).
  virtual Sound* createSound(const QString& fileName) = 0;
  // The audio output the facility's sounds play on, from each sound's next
  // start: an id of the audio handler's playback devices, or empty for the
  // system's default output. A sound that loops (a ringer) is told apart
  // from one played once (a notification) where the output can name them.
  void setOutputDevice(const QByteArray& device) { m_outputs->sounds.device = device; }
  QByteArray outputDevice() const { return m_outputs->sounds.device; }
  // The output a call's own sounds play on, from their next start: the
  // call's playback device, or empty for the system's default output.
  void setCallOutputDevice(const QByteArray& device) { m_outputs->call.device = device; }
  QByteArray callOutputDevice() const { return m_outputs->call.device; }
  // The speaker's volume (0 to 100) and mute, which a call's own sounds
  // follow, even while they play.
  void setCallVolume(int volume) { m_outputs->call.volume = qBound(0, volume, 100); }
  int callVolume() const { return m_outputs->call.volume; }
  void setCallMuted(bool muted) { m_outputs->call.muted = muted; }
  bool callMuted() const { return m_outputs->call.muted; }

 protected:
  SoundFacility() = default;
  // A facility that plays where and as loud as another one does.
  explicit SoundFacility(std::shared_ptr<SoundOutputs> outputs) : m_outputs(std::move(outputs)) {}

  // Shared with the sounds the facility makes.
  std::shared_ptr<SoundOutputs> m_outputs = std::make_shared<SoundOutputs>();
};

// The facility this process uses: audio through Qt Multimedia (silent where
// the machine has no audio output), or a silent one when
// ZENT_SOUND_BACKEND=silent is set. Either choice is logged once.
SoundFacility* createDefaultSoundFacility();

class MediaHandlerBase;
// The process's media engine with the default sound facility, owned by
// `owner`; an engine that exists already is kept and returned.
MediaHandlerBase* startMediaEngine(QObject* owner);

}  // namespace MediaEngine
}  // namespace RAZ
