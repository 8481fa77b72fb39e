// Banestes: check digits, ASBACE key, bar code, printed fields and code tables.
#include "collection/banks/banestes/BancoBanestes.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Registers the Banestes class under cobBanestes and computes the numbers printed on its boletos.
// The nosso número gets two chained modulo 11 digits; the ASBACE key gets a modulo 10 digit
// followed by a modulo 11 digit that may correct the first. MontarCodigoBarras builds the key,
// keeps it in fASBACE and places it in the bar code, so ASBACE() has something to show only after
// a bar code was built. The species conversions at the end serve the CNAB 240 records.
QELT_REGISTRAR_BANCO(TVizeBancoBanestes, cobBanestes);

TVizeBancoBanestes::TVizeBancoBanestes(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"banestes") {}

int TVizeBancoBanestes::DigitoBanestes(const QString& Texto) {
    int soma = 0, peso = 2;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(Texto.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0.
    return resto < 2 ? 0 : 11 - resto;
}

QString TVizeBancoBanestes::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    const int d1 = DigitoBanestes(nosso);
    // The second digit covers the number with the first one appended, so the order matters. For
    // 12345678 the first sum is 156, remainder 2, digit 9; then 123456789 sums to 202, remainder
    // 4, digit 7, giving "97".
    const int d2 = DigitoBanestes(nosso + QString::number(d1));
    return QString::number(d1) + QString::number(d2);
}

QString TVizeBancoBanestes::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBanestes::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

QString TVizeBancoBanestes::DigitosChaveBanestes(const QString& Chave) {
    int soma = 0;
    for (qsizetype i = Chave.size() - 1, n = 0; i >= 0; --i, ++n) {
        int produto = InteiroEstrito(Chave.at(i)) * (n % 2 == 0 ? 2 : 1);
        // Taking 9 from a two-digit product equals adding its digits: 8 * 2 = 16 becomes 7.
        if (produto >= 10) produto -= 9;
        soma += produto;
    }
    int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;
    // Raising D1 changes the remainder by 2 each time, so a remainder of 1 recurs at most
    // once before another comes up; the bound only guards the loop.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString texto = Chave + QString::number(d1);
        int soma11 = 0, peso = 2;
        for (qsizetype i = texto.size() - 1; i >= 0; --i) {
            soma11 += InteiroEstrito(texto.at(i)) * peso;
            peso = peso == 7 ? 2 : peso + 1;
        }
        const int resto = soma11 % 11;
        // Remainder 1 would need the digit 10, so it raises D1 and tries again. With the short key
        // 70, D1 starts as 3 and 703 sums to 34, remainder 1; D1 becomes 4, 704 sums to 36,
        // remainder 3, and the result is "48".
        if (resto != 1) return QString::number(d1) + QString::number(resto == 0 ? 0 : 11 - resto);
        d1 = (d1 + 1) % 10;
    }
    return QString::number(d1) + u'0';
}

QString TVizeBancoBanestes::CalcularCampoASBACE(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString modalidade = c.Modalidade.isEmpty() ? u"4"_s : c.Modalidade;
    // Eight digits of the number, eleven of the account, one of the modality and 021 make the 23
    // digits. left() cuts but does not fill, so shorter values must arrive already zero-filled.
    const QString chave =
        ATitulo->NossoNumero().left(8) + c.Conta().trimmed().left(11) + modalidade + u"021"_s;
    return chave + DigitosChaveBanestes(chave);
}

QString TVizeBancoBanestes::ASBACE() const {
    if (fASBACE.isEmpty()) return {};
    QString texto;
    // Six groups of four cover 24 digits and the 25th stands alone after the last space.
    for (int i = 0; i < 24; i += 4)
        texto += fASBACE.mid(i, 4) + u' ';
    return texto + fASBACE.mid(24, 1);
}

QString TVizeBancoBanestes::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    fASBACE = CalcularCampoASBACE(ATitulo);
    const QString corpo = u"0219"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + fASBACE;
    // The general digit is computed over the code without it and then inserted as the fifth
    // character, right after 0219.
    return u"0219"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

QString TVizeBancoBanestes::EspecieToCodigo240(const QString& Especie) {
    // The comparison is exact, including case, and the first entry with that text wins.
    for (const TCodigoTexto& e : TextosDados::Textos(u"banestes", u"Especies240"))
        if (Especie.trimmed() == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return u"99"_s;
}

QString TVizeBancoBanestes::CodigoToEspecie240(int Codigo) {
    // Read with the whole list, BDP included, which is never written.
    const char* especie = TextosDados::Texto(TextosDados::Textos(u"sicoob", u"Especies240"), Codigo);
    return especie ? QString::fromLatin1(especie) : QString();
}

} // namespace qelt::collection
