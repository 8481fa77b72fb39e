// Uniprime: identity, check digit, bar code, printed fields and the code tables of both
// return layouts.
#include "collection/banks/uniprime/BancoUniprime.h"
#include "collection/TextosDados.h"
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUniprime, cobUniprime);

TVizeBancoUniprime::TVizeBancoUniprime(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 10;
    fpNome = u"Uniprime"_s;
    fpNumero = 99;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = u"MX"_s; // the header's system code
    fpPasta = u"uniprime"_s;
    fpLeitura240.motivoZeroConta = true;
}

unsigned TVizeBancoUniprime::VariantesCNAB() const {
    // No CNAB 240 remittance: it would hold headers and trailers only.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoUniprime::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoUniprime::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoUniprime::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + ATitulo->Carteira() + ATitulo->NossoNumero() +
           PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

// The code tables are data in the folder's "textos.tsv", one per return layout.
const TTabelaOcorrencias* TVizeBancoUniprime::TabelaOcorrencias() const {
    return VIZeBoleto().LayoutRemessa == c240
               ? &TextosDados::Ocorrencias(u"uniprime", u"Ocorrencias240", u"Textos240")
               : &TextosDados::Ocorrencias(u"uniprime", u"Ocorrencias400", u"Textos400");
}

QString TVizeBancoUniprime::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // The same motives under the same occurrences as HSBC's returns.
    return TVizeBancoHSBC::DescricaoMotivo(TipoOcorrencia, CodMotivo);
}

TVizeTipoOcorrencia TVizeBancoUniprime::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"uniprime", u"Uniprime.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
