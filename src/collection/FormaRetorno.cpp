#include "collection/FormaRetorno.h"

#include "collection/CampoRetorno.h"
#include "collection/RegistroCNAB.h"

namespace qelt::collection {

namespace {

QString NomeCampo(const TCampoCNAB& campo) {
    return campo.nome ? QString::fromUtf8(campo.nome) : QStringLiteral("reservado (brancos)");
}

// The first column of the field that does not fit its kind, or 0.
int ColunaForaDaForma(const QString& linha, const TCampoCNAB& campo) {
    for (int c = campo.de; c <= campo.ate; ++c) {
        const QChar ch = c <= linha.size() ? linha.at(c - 1) : QChar(u' ');
        switch (campo.formato) {
        case TFormatoCampo::N:
            if (ch < u'0' || ch > u'9') return c;
            break;
        case TFormatoCampo::B:
            if (ch != u' ') return c;
            break;
        case TFormatoCampo::K:
            if (ch != QChar(uchar(campo.constante[c - campo.de]))) return c;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

QString Esperado(const TCampoCNAB& campo) {
    switch (campo.formato) {
    case TFormatoCampo::N:
        return QStringLiteral("esperados só dígitos");
    case TFormatoCampo::B:
        return QStringLiteral("esperados brancos");
    default:
        return QStringLiteral("esperado \"%1\"").arg(QLatin1StringView(campo.constante));
    }
}

void ConferirLinha(const QString& linha, qsizetype largura, const TDescricaoRegistro& forma,
                   const QString& nome, qsizetype nLinha) {
    const int total = forma.Largura();
    if (largura > total)
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("coluna %1: linha de detalhe com %2 caracteres; o layout tem %3 (um "
                                      "caractere a mais desloca os campos)")
                           .arg(total + 1)
                           .arg(largura)
                           .arg(total));
    // Stripped blanks leave the line ending in its last character that is not one; a line that
    // still ends in a blank lost a character inside.
    if (largura < total && largura > 0 && linha.at(largura - 1) == u' ')
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("coluna %1: linha de detalhe com %2 caracteres terminada em branco; o "
                                      "layout tem %3 (um caractere a menos desloca os campos)")
                           .arg(largura)
                           .arg(largura)
                           .arg(total));
    for (const TCampoCNAB& campo : forma.Campos()) {
        const int coluna = ColunaForaDaForma(linha, campo);
        if (coluna == 0) continue;
        const QString motivo =
            coluna > largura ? QStringLiteral("linha cortada com %1 caracteres dentro do campo").arg(largura)
                             : QStringLiteral("\"%1\" fora da forma do campo, %2")
                                   .arg(linha.mid(campo.de - 1, campo.Largura()), Esperado(campo));
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("coluna %1: campo %2 (posições %3 a %4): %5")
                           .arg(coluna)
                           .arg(NomeCampo(campo))
                           .arg(campo.de)
                           .arg(campo.ate)
                           .arg(motivo));
    }
}

} // namespace

void ConferirFormaRetorno240(const QStringList& linhas, const QList<qsizetype>& larguras,
                             const TDescricaoRegistro* formaT, const TDescricaoRegistro* formaU,
                             const QString& nome) {
    if (!formaT && !formaU) return;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        if (linha.size() < 14 || linha.at(7) != u'3') continue;
        const TDescricaoRegistro* forma = linha.at(13) == u'T'   ? formaT
                                          : linha.at(13) == u'U' ? formaU
                                                                 : nullptr;
        if (forma)
            ConferirLinha(linha, i < larguras.size() ? larguras[i] : linha.size(), *forma, nome, i + 1);
    }
}

} // namespace qelt::collection
