#ifndef VORN_MESSAGE_DALREK_REMOTEDALREKLOGDEVICE_H
#define VORN_MESSAGE_DALREK_REMOTEDALREKLOGDEVICE_H

// The application's proxy of one logging channel of a dalrek receiver (the
// external USB drive or the internal flash). The receiver proxy creates it
// on first use, routes the channel's status messages to it and sends what
// its command slots build.

#include "vorn-message-dalrek/dalrekExport.h"
#include "vorn-message-dalrek/dalrekTypes.h"

#include "vorn-common-qt/msg.h"

#include <QObject>

#include <string>

namespace vorn_common_qt {

class remoteDalrekDevice_t;

class DALREK_EXPORT remoteDalrekLogDevice_t : public QObject {
    Q_OBJECT
public:
    dalrekLogDevice_t type() const;
    bool logStateValid() const;
    dalrekLogState_t logState() const;
    const std::string& logStateDesc() const;
    bool driveInfoValid() const;
    const std::string& driveInfo() const;
    bool formatDescValid() const;
    const std::string& formatDesc() const;

public slots:
    void startNewLogFile();
    void closeLogFile();
    void pauseLogging();
    void resumeLogging();
    void forceStartLogging();
    void createLoggingSignature();
    void format(vorn_common_qt::dalrekFilesystem_t filesystem);

signals:
    void logStateUpdated(vorn_common_qt::dalrekLogState_t state, std::string desc);
    void driveInfoUpdated(std::string info);
    void formatDescUpdated(std::string desc);
    // Every message this channel wants sent; it lives only during the
    // emission, so the receiver must be a direct connection.
    void messageGenerated(vorn_common_qt::msg_t* msg);

private:
    friend class remoteDalrekDevice_t;
    remoteDalrekLogDevice_t(dalrekLogDevice_t type, QObject* parent);
    ~remoteDalrekLogDevice_t() override;

    void updateLogState(dalrekLogState_t state, const std::string& desc);
    void updateDriveInfo(const std::string& info);
    void updateFormatDesc(const std::string& desc);
    void sendCommand(dalrekLogCommand_t command);
    void sendMessage(msg_t* msg);

    struct private_t;
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
