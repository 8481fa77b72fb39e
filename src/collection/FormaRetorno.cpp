/*
 * Checks the detail lines of a bank's return file against the fields of a declared record. The 240
 * and 400 entry points choose a form for each line, by segment letter or by first character, and
 * hand both to ConferirLinha. That tests the fields first and the line's width after, and reports
 * a mismatch through RecusarRetorno. FormaDaLeitura builds a form from layers when a layout has no
 * whole one. No state is kept between calls.
 */
#include "collection/FormaRetorno.h"

#include "collection/CampoRetorno.h"
#include "collection/RegistroCNAB.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace qelt::collection {

namespace {

QString NomeCampo(const TCampoCNAB& campo) {
    return campo.nome ? QString::fromUtf8(campo.nome) : QStringLiteral("reservado (brancos)");
}

bool TerminaEm(const char* texto, const char* fim) {
    const std::size_t n = std::strlen(texto), m = std::strlen(fim);
    return n >= m && std::strcmp(texto + n - m, fim) == 0;
}

// A date field by its key: a shifted line still holds digits, but seldom a day of the calendar.
bool CampoDeData(const TCampoCNAB& campo) {
    // Under such a key, other widths are checked as plain numbers. The null test must lead, since
    // TerminaEm measures the key.
    return campo.nome && (campo.Largura() == 6 || campo.Largura() == 8) &&
           (TerminaEm(campo.nome, "data") || TerminaEm(campo.nome, "vencimento"));
}

// Columns count from 1. Past the end of the line it gives a blank, so stripped trailing blanks
// read as if still there.
QChar CharDa(QStringView linha, int coluna) {
    return coluna <= linha.size() ? linha.at(coluna - 1) : QChar(u' ');
}

// The first column of the field that does not fit its kind, or 0.
int ColunaForaDaForma(QStringView linha, const TCampoCNAB& campo, bool numeroEmBranco) {
    if (!campo.Achado()) return 0;
    switch (campo.formato) {
    case TFormatoCampo::N: {
        if (numeroEmBranco && BrancosRetorno(linha, campo.de, campo.Largura())) return 0;
        qint64 numero = 0;
        for (int c = campo.de; c <= campo.ate; ++c) {
            const QChar ch = CharDa(linha, c);
            if (ch < u'0' || ch > u'9') return c;
            numero = numero * 10 + (ch.unicode() - u'0');
        }
        // Zeros stand for no date and pass. An impossible date has no single wrong digit, so the
        // field's first column is reported.
        if (CampoDeData(campo) && numero != 0 && !DataDeDigitos(numero, campo.Largura(), 2000).isValid())
            return campo.de;
        return 0;
    }
    case TFormatoCampo::B:
        for (int c = campo.de; c <= campo.ate; ++c)
            if (CharDa(linha, c) != u' ') return c;
        return 0;
    case TFormatoCampo::K:
        // The constant must have a character for every column of the field. Through uchar a byte
        // above 127 keeps its Latin-1 code instead of turning negative.
        for (int c = campo.de; c <= campo.ate; ++c)
            if (CharDa(linha, c) != QChar(uchar(campo.constante[c - campo.de]))) return c;
        return 0;
    default:
        return 0;
    }
}

// Follows the cases of ColunaForaDaForma: only N, B and K can fail there, so the default is a K
// and its constant can be read.
QString Esperado(const TCampoCNAB& campo, bool numeroEmBranco) {
    switch (campo.formato) {
    case TFormatoCampo::N:
        if (CampoDeData(campo)) return QStringLiteral("esperada uma data (ou zeros)");
        return numeroEmBranco ? QStringLiteral("esperados só dígitos (ou só brancos)")
                              : QStringLiteral("esperados só dígitos");
    case TFormatoCampo::B:
        return QStringLiteral("esperados brancos");
    default:
        return QStringLiteral("esperado \"%1\"").arg(QLatin1StringView(campo.constante));
    }
}

// The field at that column, or the last before it (a form made of what is read has gaps).
QString CampoDaColuna(const TDescricaoRegistro& forma, int coluna) {
    const TCampoCNAB* achado = nullptr;
    for (const TCampoCNAB& campo : forma.Campos()) {
        if (!campo.Achado() || campo.de > coluna) continue;
        const bool dentro = coluna <= campo.ate;
        // A field holding the column beats one that ended before it; between equals the later
        // start wins. With fields at 10 to 24 and 14 to 24, column 16 names the second; with 1 to
        // 10 and 15 to 20, column 12 names the first, as "depois do".
        if (!achado || (dentro && coluna > achado->ate) ||
            (dentro == (coluna <= achado->ate) && campo.de >= achado->de))
            achado = &campo;
    }
    if (!achado) return QStringLiteral("início do registro");
    return QStringLiteral("%1campo %2 (posições %3 a %4)")
        .arg(coluna <= achado->ate ? QString() : QStringLiteral("depois do "), NomeCampo(*achado))
        .arg(achado->de)
        .arg(achado->ate);
}

// largura is the line's width in the file, and linha must hold at least that many characters.
// forma.registro must not be null; both callers test it.
void ConferirLinha(const QString& linha, qsizetype largura, const TFormaRetorno& forma, const QString& nome,
                   qsizetype nLinha) {
    const TDescricaoRegistro& registro = *forma.registro;
    const int total = registro.Largura();
    // Fields first, on the line as the file had it: the first that no longer fits names where
    // a character went missing or came in.
    const QStringView crua = QStringView(linha).left(std::min<qsizetype>(largura, linha.size()));
    for (const TCampoCNAB& campo : registro.Campos()) {
        const int coluna = ColunaForaDaForma(crua, campo, forma.numeroEmBranco);
        if (coluna == 0) continue;
        // A failing column past the width was a blank supplied by CharDa: in a line of 230
        // characters, a numeric field at 228 to 235 that begins with three digits fails at 231 and
        // is reported as cut.
        const QString motivo =
            coluna > largura
                ? QStringLiteral("linha cortada com %1 caracteres dentro do campo").arg(largura)
                : QStringLiteral("\"%1\" fora da forma do campo, %2")
                      .arg(linha.mid(campo.de - 1, campo.Largura()), Esperado(campo, forma.numeroEmBranco));
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("coluna %1: campo %2 (posições %3 a %4): %5")
                           .arg(coluna)
                           .arg(NomeCampo(campo))
                           .arg(campo.de)
                           .arg(campo.ate)
                           .arg(motivo));
    }
    // Matters when the fields still fit, as when the extra character is the last one. A line of
    // 241 for a layout of 240 is reported at column 241.
    if (largura > total)
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("coluna %1: %2: linha de detalhe com %3 caracteres; o layout tem %4 "
                                      "(um caractere a mais desloca os campos)")
                           .arg(total + 1)
                           .arg(CampoDaColuna(registro, total + 1))
                           .arg(largura)
                           .arg(total));
    // Stripped blanks leave the line ending in its last character that is not one; a line that
    // still ends in a blank lost a character inside, unless the bank cuts its lines there.
    if (largura < total && largura > 0 && linha.at(largura - 1) == u' ' && largura != forma.larguraAparada)
        RecusarRetorno(
            nome, nLinha,
            QStringLiteral("coluna %1: %2: linha de detalhe com %3 caracteres terminada em branco; "
                           "o layout tem %4 (um caractere a menos desloca os campos)")
                .arg(largura)
                .arg(CampoDaColuna(registro, int(largura)))
                .arg(largura)
                .arg(total));
}

// Both ends are inclusive: 1 to 3 and 3 to 5 overlap, 1 to 3 and 4 to 6 do not.
bool Sobrepoe(const TCampoCNAB& a, const TCampoCNAB& b) {
    return a.Achado() && b.Achado() && a.de <= b.ate && b.de <= a.ate;
}

} // namespace

void ConferirFormaRetorno240(const QStringList& linhas, const QList<qsizetype>& larguras,
                             const TFormaRetorno& formaT, const TFormaRetorno& formaU,
                             const TFormaRetorno& formaOutros, const QString& nome) {
    if (!formaT.registro && !formaU.registro && !formaOutros.registro) return;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        // Column 8 holds the record type, 3 for a detail, and column 14 the segment letter, so
        // shorter lines are skipped.
        if (linha.size() < 14 || linha.at(7) != u'3') continue;
        const TFormaRetorno* forma = linha.at(13) == u'T'   ? &formaT
                                     : linha.at(13) == u'U' ? &formaU
                                                            : &formaOutros;
        // A segment without a record goes unchecked. Where larguras has no entry, the line's
        // present size is its width.
        if (forma && forma->registro)
            ConferirLinha(linha, i < larguras.size() ? larguras[i] : linha.size(), *forma, nome, i + 1);
    }
}

void ConferirFormaRetorno400(const QStringList& linhas,
                             const std::function<TFormaRetorno(QChar)>& formaDoTipo, const QString& nome) {
    // A file's lines are of one or two kinds: each kind's form asked once.
    std::array<std::optional<TFormaRetorno>, 128> formas;
    // Starts after the header and stops before the trailer; with fewer than three lines nothing is
    // checked.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        if (linha.isEmpty()) continue;
        const QChar tipo = linha.at(0);
        std::optional<TFormaRetorno> outra;
        // Kinds below 128 are kept in the table, even those whose record is null. Another
        // character uses outra, new on each pass, so its form is asked each time.
        std::optional<TFormaRetorno>& forma = tipo.unicode() < formas.size() ? formas[tipo.unicode()] : outra;
        if (!forma) forma = formaDoTipo(tipo);
        if (forma->registro) ConferirLinha(linha, linha.size(), *forma, nome, i + 1);
    }
}

std::unique_ptr<TDescricaoRegistro> FormaDaLeitura(const QString& nome, int largura,
                                                   std::initializer_list<const TDescricaoRegistro*> camadas,
                                                   const std::vector<TCampoCNAB>& estrutura) {
    // estrutura goes in first and so wins over every layer; the order of camadas is the order of
    // priority.
    std::vector<TCampoCNAB> campos = estrutura;
    for (const TDescricaoRegistro* camada : camadas) {
        if (!camada) continue;
        // Fields of one layer may overlap (a document and its CPF part); a later layer's only
        // fill what the earlier left.
        const std::size_t antes = campos.size();
        // An overlapping field is dropped whole: with 10 to 24 taken by an earlier layer, 20 to 30
        // is left out and 25 to 30 is added.
        for (const TCampoCNAB& c : camada->Campos())
            if (std::none_of(campos.cbegin(), campos.cbegin() + qsizetype(antes),
                             [&](const TCampoCNAB& o) { return Sobrepoe(o, c); }) &&
                c.Achado())
                campos.push_back(c);
    }
    // Sorted so that ConferirLinha meets the fields from left to right and names the earliest
    // misfit.
    std::sort(campos.begin(), campos.end(),
              [](const TCampoCNAB& a, const TCampoCNAB& b) { return a.de < b.de; });
    return std::make_unique<TDescricaoRegistro>(nome, largura, std::move(campos), TTipoDescricao::Leitura);
}

} // namespace qelt::collection
