// Access key and numeric code.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Validador.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include <QRandomGenerator>
#include <algorithm>

namespace qelt::fiscal {

namespace {

// Written in decimal and left-filled with zeros; a longer value keeps its first digits.
QString Campo(std::int64_t valor, int largura) {
    // Campo(7, 3) gives "007" and Campo(1234, 3) gives "123": the result is exactly `largura`
    // characters either way, which keeps every later field of the key at its fixed position.
    const QString s = QString::number(valor);
    return s.size() > largura ? s.left(largura) : s.rightJustified(largura, u'0');
}

// A range past the end of the text comes out empty and fails to convert, so a key that is too
// short reads as 0 instead of raising an error.
int Parte(const QString& digitos, qsizetype inicio, qsizetype tamanho) {
    bool ok = false;
    const int v = digitos.mid(inicio, tamanho).toInt(&ok);
    return ok ? v : 0;
}

// The model starts at position 20, after state (2), year and month (4) and the 14-digit document.
// The readers below branch on it because some models lay out the rest differently.
int Modelo(const QString& digitos) {
    return Parte(digitos, 20, 2);
}

std::int64_t Potencia10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

// Joins fields of 2, 4, 14, 2, 3, 9, 1 and 8 digits into 43 and appends the check digit. A
// `codigo` of 0 or -1 asks for a drawn code, while anything below -1 ends as an all-zero code;
// that is why the last test comes after the draw.
QString GerarChaveAcesso(int cUF, const QDateTime& dataEmissao, const QString& CNPJCPF, int serie,
                         int nSiteAutoriz, int modelo, int codigo, int tpEmis, int numero) {
    if (codigo == -1) codigo = 0;
    if (codigo == 0) codigo = GerarCodigoNumerico(numero, 8);
    if (codigo < -1) codigo = 0;
    const QDate data = dataEmissao.date();
    QString documento = SomenteDigitos(CNPJCPF);
    // An 11-digit CPF gets three leading zeros and so fills positions 9 to 19, exactly where
    // ExtrairCNPJCPFChaveAcesso reads it back.
    documento = documento.size() > 14 ? documento.left(14) : documento.rightJustified(14, u'0');
    QString chave = Campo(cUF, 2) + Campo(data.year() % 100, 2) + Campo(data.month(), 2) + documento +
                    Campo(modelo, 2) + Campo(serie, 3) + Campo(numero, 9) + Campo(tpEmis, 1);
    // An authoriser site takes the first digit of the code field and leaves seven for the code, so
    // the total stays 43.
    chave += nSiteAutoriz != -1 ? Campo(nSiteAutoriz, 1) + Campo(codigo, 7) : Campo(codigo, 8);
    int digito = 0;
    CalcularDigitoChave(chave, digito);
    return chave + QString::number(digito);
}

// Both sizes must be 43: the second one rejects text of the right length that holds anything but
// digits. On false `digito` is left untouched.
bool CalcularDigitoChave(const QString& texto, int& digito) {
    if (texto.size() != 43 || SomenteDigitos(texto).size() != 43) return false;
    digito = DigitoModulo11(texto);
    return true;
}

// Separators are dropped first, so a key grouped by ChaveAcessoLegivel is accepted too. The length
// test has to come before the reads at fixed positions.
bool ValidarChave(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    if (d.size() != 44) return false;
    int digito = 0;
    if (!CalcularDigitoChave(d.left(43), digito) || digito != d.back().unicode() - u'0') return false;
    if (!ValidarCodigoUF(d.left(2).toInt()) || !ValidarAAMM(d.mid(2, 4))) return false;
    const QString documento = ExtrairCNPJCPFChaveAcesso(d);
    return documento.size() == 11 ? ValidarCPF(documento) : ValidarCNPJ(documento);
}

bool DigitoChaveConfere(const QString& chave) {
    return ValidarChave(chave);
}

// Reads the text as it stands, unlike the numeric readers below, so the key must come without
// separators.
QString ExtrairModeloChaveAcesso(const QString& chave) {
    return chave.mid(20, 2);
}

int ExtrairUFChaveAcesso(const QString& chave) {
    return Parte(SomenteDigitos(chave), 0, 2);
}

int ExtrairSerieChaveAcesso(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    // A CF-e SAT key carries the equipment's serial number there.
    return Modelo(d) == 59 ? Parte(d, 22, 9) : Parte(d, 22, 3);
}

// In a model 59 key the serial number fills positions 22 to 30 and the code starts at 37, so
// position 34 holds no emission type there.
int ExtrairTipoEmissaoChaveAcesso(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    return Modelo(d) == 59 ? 0 : Parte(d, 34, 1);
}

// Each layout ends at position 42, just before the check digit. Models 62, 66 and 99 start one
// digit later because position 35 holds the authoriser site.
int ExtrairCodigoChaveAcesso(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    switch (Modelo(d)) {
    case 59:
        return Parte(d, 37, 6);
    case 62:
    case 66:
    case 99:
        return Parte(d, 36, 7);
    default:
        return Parte(d, 35, 8);
    }
}

int ExtrairDigitoChaveAcesso(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    return d.isEmpty() ? 0 : d.back().unicode() - u'0';
}

// A key doesn't say whether its 14 positions hold a CNPJ or a zero-filled CPF, so model, emission
// type and series decide. Model 55 with series 920 and emission type 1 gives the last 11 digits;
// series 1 gives all 14.
QString ExtrairCNPJCPFChaveAcesso(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    const QString cnpj = d.mid(6, 14);
    const QString cpf = d.mid(9, 11);
    const int serie = ExtrairSerieChaveAcesso(d);
    const int tpEmis = ExtrairTipoEmissaoChaveAcesso(d);
    switch (Modelo(d)) {
    case 55:
    case 65:
        // Emission type 3 is settled before the series is looked at. Position 29 is the fifth
        // digit of the nine-digit number, which spans 25 to 33.
        if (tpEmis == 3) return d.mid(29, 1) == QLatin1String("2") ? cpf : cnpj;
        return (serie >= 910 && serie <= 969) ? cpf : cnpj;
    case 57:
        return tpEmis == 3 ? cpf : cnpj;
    case 58:
        return (serie >= 920 && serie <= 969) ? cpf : cnpj;
    default:
        return cnpj;
    }
}

QString ChaveAcessoLegivel(const QString& chave) {
    const QString d = SomenteDigitos(chave);
    QStringList grupos;
    for (qsizetype i = 0; i < d.size(); i += 4)
        grupos << d.mid(i, 4);
    return grupos.join(u' ');
}

int GerarCodigoNumerico(int numero, int digitos) {
    // Nine digits is the most an int can hold in full; ten would overflow the cast below.
    digitos = std::clamp(digitos, 1, 9);
    // Draws below 10^n - 1 (n nines), so the code never reaches the all-nines number.
    const auto limite = static_cast<quint32>(Potencia10(digitos) - 1);
    int codigo = 0;
    do {
        codigo = static_cast<int>(QRandomGenerator::global()->bounded(limite));
    } while (!ValidarCodigoNumerico(codigo, numero, digitos));
    return codigo;
}

// Rejects a code equal to the document number and, for 7 or 8 digits, codes with an obvious
// pattern. With 8 digits and d = 3 these are 33333333 and 34567890; d = 0 rules out 0 itself.
// Other lengths get only the first test.
bool ValidarCodigoNumerico(int codigo, int numero, int digitos) {
    if (codigo == numero) return false;
    if (digitos != 7 && digitos != 8) return true;
    for (int d = 0; d <= 9; ++d) {
        QString repetido, crescente;
        for (int i = 0; i < digitos; ++i) {
            repetido += QChar(u'0' + d);
            // The modulo wraps the sequence after 9, so d = 7 gives 78901234.
            crescente += QChar(u'0' + (d + i) % 10);
        }
        if (codigo == repetido.toInt() || codigo == crescente.toInt()) return false;
    }
    return true;
}

} // namespace qelt::fiscal
