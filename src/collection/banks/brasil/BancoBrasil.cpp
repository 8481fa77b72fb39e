// Banco do Brasil and Pense Bank: nosso número by convênio class, check digit, bar code,
// the printed fields and the code tables.
#include "collection/banks/brasil/BancoBrasil.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// One class serves three bank types: EhAPI singles out the API type at run time, and the WS type
// follows the ordinary rules.
QELT_REGISTRAR_BANCO(TVizeBancoBrasil, cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS);
QELT_REGISTRAR_BANCO(TVizeBancoPenseBank, cobPenseBankAPI);

namespace {

// The carteira's number when it is two plain digits ("16"), -1 otherwise.
int CarteiraDeDoisDigitos(const QString& carteira) {
    // Both sizes are tested because "1A" has two characters but one digit, and "1-6" two digits
    // but three characters.
    return carteira.size() == 2 && OnlyNumber(carteira).size() == 2 ? carteira.toInt() : -1;
}

} // namespace

TVizeBancoBrasil::TVizeBancoBrasil(TVizeBanco* AOwner, QStringView identidade)
    : TVizeBancoClass(AOwner, u"brasil", identidade) {}

bool TVizeBancoBrasil::EhAPI() const {
    return fpAOwner->TipoCobranca() == cobBancoDoBrasilAPI;
}

QString TVizeBancoBrasil::ConvenioCedente() const {
    return Cedente().Convenio.trimmed();
}

// The third parameter is ignored: the convênio is always the cedente's, and its trimmed length
// selects the numbering class. Raises when the convênio or the carteira is empty, so callers that
// need a size must have both filled in.
int TVizeBancoBrasil::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                                   const QString&) {
    const QString convenio = ConvenioCedente();
    if (convenio.isEmpty())
        throw qelt::Exception(fpNome + u" requer que o Convênio do Cedente "_s + u"seja informado."_s);
    const QString carteira = QString(Carteira).remove(u' ');
    if (carteira.isEmpty())
        throw qelt::Exception(fpNome + u" requer que a carteira seja "_s +
                              u"informada antes do Nosso Número."_s);
    const QStringView nosso = Aparado(NossoNumero);
    const qsizetype tamanho = convenio.size();
    const int k = CarteiraDeDoisDigitos(carteira);
    // With a 6-digit convênio and carteira 18, a number of 11 or more characters gives 17 and a
    // shorter one gives 5. With 7 digits and carteira 17, the results are 17 and 10.
    const bool cart1618 = k == 16 || k == 18;
    const bool cart1718 = k == 17 || k == 18;
    // A CNAB 240 return states the 17-digit form with a one-character carteira code, so
    // while one is read a 6-digit convênio takes it whatever the carteira.
    if (nosso.size() >= 11 &&
        ((tamanho == 6 && (cart1618 || fLendoRetorno240)) || (tamanho == 7 && cart1718)))
        return 17;
    if (tamanho <= 4) return 7;
    if (tamanho == 5) return 5;
    if (tamanho == 6) return (k == 12 || k == 15 || k == 17 || k == 18) ? 5 : 11;
    return 10;
}

QString TVizeBancoBrasil::MontarNossoNumeroCompleto(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    const QString& carteira = ATitulo->Carteira();
    return NossoNumeroCompleto(ConvenioCedente(), nosso, carteira,
                               CalcularTamMaximoNossoNumero(carteira, nosso));
}

QString TVizeBancoBrasil::NossoNumeroCompleto(const QString& convenio, const QString& nosso,
                                              const QString& carteira, int maximo) const {
    const qsizetype tamanho = convenio.size();
    // Tested first, so the API type skips the convênio classes below: 3 zeros, 7 of convênio and
    // 10 of number make 20 characters.
    if (EhAPI()) return u"000"_s + PadLeft(convenio, 7, u'0') + PadLeft(nosso, 10, u' ');
    // In this form the number fills all 17 positions and the convênio is not prefixed. A 7-digit
    // convênio with maximum 17 does not enter here; it gets its 17 digits from 7 of convênio plus
    // the last 10 of the number.
    if (const int k = CarteiraDeDoisDigitos(carteira); (k == 16 || k == 18) && tamanho == 6 && maximo == 17)
        return PadLeft(nosso, 17, u'0');
    if (tamanho <= 4) return PadLeft(convenio, 4, u'0') + PadLeft(nosso, 7, u'0');
    if (tamanho > 7) return nosso;
    // The last digits of the number, left-filled with zeros when shorter.
    const int n = tamanho == 7 ? 10 : 5;
    // Taking the last digits keeps a number that already carries the convênio from being prefixed
    // twice. Convênio 123456 with number 7 gives 12345600007; a 5-digit convênio is first filled
    // to 6, so the total is still 11.
    return PadLeft(convenio, tamanho == 7 ? 7 : 6, u'0') +
           (nosso.size() >= n ? nosso.right(n) : PadLeft(nosso, n, u'0'));
}

QString TVizeBancoBrasil::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return QString(QChar(DigitoNossoNumero(MontarNossoNumeroCompleto(ATitulo))));
}

char16_t TVizeBancoBrasil::DigitoNossoNumero(QStringView completo) {
    // Weights 9 down to 2 from the rightmost digit, starting again at 9; other characters skipped.
    int soma = 0;
    int peso = 9;
    for (qsizetype i = completo.size() - 1; i >= 0; --i) {
        const int d = completo[i].unicode() - u'0';
        // A skipped character does not use up a weight, so blanks or separators leave the digit
        // unchanged.
        if (d < 0 || d > 9) continue;
        soma += d * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    // The remainder itself is the digit, not its complement to 11. For 12345600007 the products
    // add up to 63 + 24 + 15 + 8 + 27 + 16 + 7 = 160, and 160 mod 11 gives 6.
    const int resto = soma % 11;
    return resto == 10 ? u'X' : char16_t(u'0' + resto);
}

QString TVizeBancoBrasil::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString completo = MontarNossoNumeroCompleto(ATitulo);
    const qsizetype tamanho = ConvenioCedente().size();
    // The 17-digit forms and the API number are printed without a check digit; the others get it
    // after a hyphen, as in 12345600007-6.
    const bool semDigito =
        tamanho == 7 ||
        (tamanho == 6 &&
         CalcularTamMaximoNossoNumero(ATitulo->Carteira(), OnlyNumber(ATitulo->NossoNumero())) == 17) ||
        EhAPI();
    return semDigito ? completo : completo + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBrasil::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // Going through a number drops leading zeros, so "00012345" prints as 12345; an account that
    // is not a number prints as 0.
    const QString conta = QString::number(StrToInt64Def(c.Conta(), 0));
    if (EhAPI()) return c.Agencia() + u'/' + conta;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + conta + u'-' + c.ContaDigito;
}

QString TVizeBancoBrasil::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    const QString& modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? ATitulo->Carteira() : ATitulo->Carteira() + u'/' + modalidade;
}

// Each form returned below must fill the 25 positions of the free field: 6 + 17 + 2 for the
// 17-digit number of a 6-digit convênio, 6 + 17 + 2 for a 7-digit convênio, and 11 + 4 + 8 + 2 for
// the smaller ones. This counts on a two-digit carteira.
QString TVizeBancoBrasil::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const QString convenio = ConvenioCedente();
    const qsizetype tamanho = convenio.size();
    // Other convênio sizes have no free field of their own: their bar code would not
    // have 44 digits.
    if (tamanho > 7)
        throw qelt::Exception(fpNome +
                              u" não possui código de barras para Convênio com mais de 7 dígitos."_s);
    if (EhAPI() && tamanho != 7)
        throw qelt::Exception(fpNome + u" API requer Convênio de 7 dígitos para o código de barras."_s);

    QString completo = MontarNossoNumeroCompleto(ATitulo);
    const QString& carteira = ATitulo->Carteira();
    const int maximo = CalcularTamMaximoNossoNumero(carteira, ATitulo->NossoNumero());
    // Drops the API's three leading zeros, leaving the 17 digits that the 7-digit branch expects.
    // The check above guarantees that the API type ends in that branch.
    if (EhAPI()) completo = completo.mid(3);

    const TVizeCedente& c = Cedente();
    const QString agenciaConta =
        PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + CampoZ(StrToInt64Def(OnlyNumber(c.Conta()), 0), 8);
    if ((carteira == u"16" || carteira == u"18") && tamanho == 6 && maximo == 17)
        return convenio + completo + u"21"_s;
    if (tamanho == 7) return u"000000"_s + completo + carteira;
    return completo + agenciaConta + carteira;
}

// --- Pense Bank ---

TVizeBancoPenseBank::TVizeBancoPenseBank(TVizeBanco* AOwner) : TVizeBancoBrasil(AOwner, u"IdentidadePense") {}

QString TVizeBancoPenseBank::MontarNossoNumeroPenseBank(TVizeTitulo* ATitulo) {
    return u"000"_s + MontarNossoNumeroCompleto(ATitulo);
}

// The base class adds no zeros of its own here, since EhAPI is false for the type Pense Bank is
// registered under. The prefix is therefore added once.
QString TVizeBancoPenseBank::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return u"000"_s + TVizeBancoBrasil::MontarCampoNossoNumero(ATitulo);
}

QString TVizeBancoPenseBank::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia().trimmed() + u'/' + QString::number(StrToInt64Def(c.Conta(), 0));
}

// --- code tables: each in its CNAB 240 and CNAB 400 form ---

const char* TVizeBancoBrasil::CodigoEspecie(QStringView tabela, const QString& especie) {
    // The first matching row wins. Callers must test for null before using the result, which lets
    // them keep a value that is already a code.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"brasil", tabela))
        if (especie.compare(QLatin1StringView(l[0]), Qt::CaseInsensitive) == 0) return l[1];
    return nullptr;
}

} // namespace qelt::collection
