#pragma once

#include <QObject>

namespace Preferences {
class Watcher;
}
namespace RAZ {
namespace MediaEngine {
class IMediaHandlerAudio;
class IMediaHandlerVideo;
}  // namespace MediaEngine
}  // namespace RAZ

// Hands the user's audio and video preferences (recording folder, camera and
// its capture size, automatic gain control, the outputs sounds play on) to
// the media engine when built and on every preference change, and the
// speaker's volume and mute to the call's own sounds as they change.
class MediaEngineConfigurator : public QObject {
  Q_OBJECT
 public:
  // None of the pointers is owned; all must outlive this object.
  MediaEngineConfigurator(Preferences::Watcher* watcher,
                          RAZ::MediaEngine::IMediaHandlerAudio* audio,
                          RAZ::MediaEngine::IMediaHandlerVideo* video, QObject* parent = nullptr);

 public slots:
  void configChanged();

 private slots:
  void speakerChanged();

 private:
  Preferences::Watcher* m_watcher;
  RAZ::MediaEngine::IMediaHandlerAudio* m_audio;
  RAZ::MediaEngine::IMediaHandlerVideo* m_video;
};
