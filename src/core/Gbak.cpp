#include "core/Gbak.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qelt::core {

void PreparaGbak(QProcess& gbak, const data::TConnectionParams& banco) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), banco.User);
    env.insert(QStringLiteral("ISC_PASSWORD"), banco.Password);
    gbak.setProcessEnvironment(env);
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.setStandardInputFile(QProcess::nullDevice());
    // what it writes (a copy of the whole database) is the owner's only from its first byte
    gbak.setChildProcessModifier([] {
        ::setsid();
        ::umask(077);
    });
}

} // namespace qelt::core
