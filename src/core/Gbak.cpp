#include "core/Gbak.h"

#include <unistd.h>

namespace qelt::core {

void PreparaGbak(QProcess& gbak, const data::TConnectionParams& banco) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), banco.User);
    env.insert(QStringLiteral("ISC_PASSWORD"), banco.Password);
    gbak.setProcessEnvironment(env);
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.setStandardInputFile(QProcess::nullDevice());
    gbak.setChildProcessModifier([] { ::setsid(); });
}

} // namespace qelt::core
