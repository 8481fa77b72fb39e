#pragma once
#include <QString>

namespace qelt::monitor {

// Extra trusted authorities (PEM file) for the archive service; empty: the system's store.
QString& UploadCABundle();

// Sends one XML file to the archive service as the multipart fields "key" and "file".
// True only when the service answered with a success status and "msg" 100. Answers of
// the service that refuse the file give false, with the answer in a line a person reads in
// `recusa` ("HTTP 500: interno"); a transport failure, an unreadable file or JSON that is not
// an object raise qelt::Exception.
bool UploadXML(const QString& address, const QString& accessKey, const QString& filePath,
               QString* recusa = nullptr);

} // namespace qelt::monitor
