// Caixa Econômica Federal SICOB: identity, carteiras, nosso-número forms and the check
// digits, bar code free field and the printed fields.
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named apart so that unity builds keep one registration per bank.
namespace registro_caixa_sicob {
QELT_REGISTRAR_BANCO(TVizeCaixaEconomicaSICOB, cobCaixaSicob);
} // namespace registro_caixa_sicob

TVizeCaixaEconomicaSICOB::TVizeCaixaEconomicaSICOB(TVizeBanco* AOwner)
    : TVizeCaixaBase(AOwner, u"caixasicob", u"Ouvidoria: 0800 725 7474\r\n     www.caixa.gov.br      "_s) {
    fpLeitura240.tamanhoNossoNumero = 10;
}

// Text that does not read as a number counts as 0, so a blank convênio is never an 870 one.
bool TVizeCaixaEconomicaSICOB::Convenio870() const {
    return StrToIntDef(Cedente().Convenio.left(3), 0) == 870;
}

int TVizeCaixaEconomicaSICOB::CarteiraToCodigo(const QString& ACarteira) {
    return CodigoDaTabela(u"Carteiras", ACarteira, u"11").toInt();
}

int TVizeCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&,
                                                           const QString& Convenio) {
    // Fifteen is the leading 8 plus fourteen digits; ten covers 82 plus eight, 9 plus nine and the
    // plain ten digits of CS.
    return (StrToIntDef(Convenio.left(3), 0) == 870 && Carteira == u"SR") ? 15 : 10;
}

// Digits beyond the form's width are dropped from the left. With 123 as the number, CS gives
// 0000000123 and a carteira other than SR or CS gives 9000000123.
QString TVizeCaixaEconomicaSICOB::FormatarNossoNumero(TVizeTitulo* ATitulo) {
    const QString n = OnlyNumber(ATitulo->NossoNumero());
    const QString& carteira = ATitulo->Carteira();
    if (carteira == u"SR") {
        if (Convenio870() && Cedente().TipoCarteira == tctEletronica)
            return u"8"_s + PadLeft(n.right(14), 14);
        return u"82"_s + PadLeft(n.right(8), 8);
    }
    if (carteira == u"CS") return PadLeft(n.right(10), 10, u'0');
    return u"9"_s + PadLeft(n.right(9), 9, u'0');
}

// The digit covers the formatted number, prefix included, so a change of prefix changes it too.
QString TVizeCaixaEconomicaSICOB::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoModulo11Caixa(fpModulo, OnlyNumber(FormatarNossoNumero(ATitulo)));
}

QString TVizeCaixaEconomicaSICOB::CalcularDVCedente(TVizeTitulo*, bool UsaAgencia) {
    const TVizeCedente& c = Cedente();
    return UsaAgencia ? Comum::DigitoModulo11(fpModulo, c.Agencia().right(4) + c.CodigoCedente.right(11))
                      : Comum::DigitoModulo11(fpModulo, c.CodigoCedente.right(8));
}

// The zeros stand between agency and account, so the padding moves the agency's digits to other
// positions in the sum and the two forms can give different digits.
QString TVizeCaixaEconomicaSICOB::CalcularDVAgenciaCedente(bool AOitoDigitos) {
    const TVizeCedente& c = Cedente();
    return Comum::DigitoModulo11(
        fpModulo, c.Agencia() + PadLeft(c.CodigoCedente.right(8), AOitoDigitos ? 8 : 12, u'0'));
}

QString TVizeCaixaEconomicaSICOB::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return FormatarNossoNumero(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeCaixaEconomicaSICOB::MontarCampoCodigoCedente(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString& codigo = c.CodigoCedente;
    // The middle group is the three characters before the last eight: 00100000123 at agency 1234
    // prints as 1234.001.00000123 and then the digit.
    const QString meio = codigo.size() > 10 ? codigo.mid(codigo.size() - 11, 3) : codigo.left(3);
    return c.Agencia().right(4) + u'.' + meio + u'.' + codigo.right(8) + u'-' +
           CalcularDVCedente(ATitulo, true);
}

QString TVizeCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const QString nn = FormatarNossoNumero(ATitulo);
    const TVizeCedente& c = Cedente();
    const QString k = PadLeft(c.CodigoCedente.right(11), 11, u'0');
    const QString agencia = c.Agencia().right(4);
    // Both layouts fill 25 positions when the agency has four digits: 10 + 4 + 11 here, 5 + 4 + 2
    // + 14 below. The long form loses its leading 8 and keeps only five digits of the
    // beneficiary's code.
    if (nn.size() < 12) return nn + agencia + k;
    return k.right(5) + agencia + u"87"_s + nn.right(14);
}

} // namespace qelt::collection
