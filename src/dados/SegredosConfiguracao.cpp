/*
 * Deciphers stored settings through the data module's cipher, telling cipher text from values that
 * were stored plain.
 */
#include "dados/SegredosConfiguracao.h"

#include "core/Segredos.h"
#include "dados/Dados.h"
#include "platform/Exception.h"

#include <QRegularExpression>

namespace qelt::core {

QString CifraConfiguracao(const QString& modo, const QString& texto) {
    if (!Dados) throw Exception(QStringLiteral("Módulo de dados não iniciado."));
    // A sealed value skips these shape checks and goes straight to Crypt.
    if (modo == QLatin1String("D") && !EhSegredoSelado(texto)) {
        static const QRegularExpression hexa(QStringLiteral("^([0-9A-F]{2}){2,}$"));
        // The low byte becomes two upper-case digits: 10 gives "0A", which the text must start
        // with.
        const QString inicio =
            QStringLiteral("%1").arg(Dados->Instalacao.InicioCrypt & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        if (!hexa.match(texto).hasMatch() || !texto.startsWith(inicio))
            throw Exception(QStringLiteral("Texto não cifrado"));
        const QString plano = Dados->Crypt(modo, texto);
        // Plain text can pass as hexadecimal by chance; a control character in the result gives
        // that away.
        for (const QChar c : plano)
            if (c.unicode() < 0x20) throw Exception(QStringLiteral("Texto não cifrado"));
        return plano;
    }
    return Dados->Crypt(modo, texto);
}

QString LeSegredoConfiguracao(const QString& armazenado) {
    if (armazenado.isEmpty()) return armazenado;
    // a sealed value that does not open stops the operation: its text is no password
    if (EhSegredoSelado(armazenado)) return CifraConfiguracao(QStringLiteral("D"), armazenado);
    // The exception raised for text that is not ciphered is what marks the value as plain.
    try {
        return CifraConfiguracao(QStringLiteral("D"), armazenado);
    } catch (const std::exception&) {
        return armazenado;
    }
}

} // namespace qelt::core
