#pragma once
#include "platform/Exception.h"

#include <QString>
#include <functional>

namespace qelt::test {

// The message of the error `acao` raises, or "<nada>" when it raises none.
inline QString MensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

} // namespace qelt::test
