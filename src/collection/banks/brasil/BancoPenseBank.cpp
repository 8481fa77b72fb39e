/*
 * Puts "000" before Banco do Brasil's nosso número and shortens the printed agency, account and
 * carteira; the remaining behaviour is inherited.
 */
#include "collection/banks/brasil/BancoPenseBank.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoPenseBank, cobPenseBankAPI);

TVizeBancoPenseBank::TVizeBancoPenseBank(TVizeBanco* AOwner) : TVizeBancoBrasil(AOwner, u"IdentidadePense") {}

QString TVizeBancoPenseBank::MontarNossoNumeroPenseBank(TVizeTitulo* ATitulo) {
    // Prefixes the complete number, while MontarCampoNossoNumero prefixes the printed one.
    return u"000"_s + MontarNossoNumeroCompleto(ATitulo);
}

QString TVizeBancoPenseBank::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return u"000"_s + TVizeBancoBrasil::MontarCampoNossoNumero(ATitulo);
}

QString TVizeBancoPenseBank::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // The account loses its leading zeros: "000123" prints as "123", and text that is no number as
    // "0".
    return c.Agencia().trimmed() + u'/' + QString::number(StrToInt64Def(c.Conta(), 0));
}

QString TVizeBancoPenseBank::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira();
}

} // namespace qelt::collection
