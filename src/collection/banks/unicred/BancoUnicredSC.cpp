// Unicred SC: identity and the free field of the bank it presents.
#include "collection/banks/unicred/BancoUnicredSC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_unicred_sc {
QELT_REGISTRAR_BANCO(TVizeBancoUnicredSC, cobUnicredSC);
} // namespace registro_unicred_sc

TVizeBancoUnicredSC::TVizeBancoUnicredSC(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner) {
    fpDigito = 2;
    fpNome = u"BRADESCO"_s;
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

QString TVizeBancoUnicredSC::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    NumeracaoBradesco::TCampoLivre campos;
    campos.agencia = OnlyNumber(c.Agencia());
    campos.carteira = ATitulo->Carteira().mid(1, 2);
    campos.nossoNumero = ATitulo->NossoNumero();
    campos.conta = c.Conta();
    return NumeracaoBradesco::CampoLivre(campos);
}

} // namespace qelt::collection
