// BTG Pactual: identity, nosso número, free field and code tables.
#include "collection/banks/btg/BancoBTGPactual.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBTGPactual, cobBTGPactual);

TVizeBancoBTGPactual::TVizeBancoBTGPactual(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 1;
    fpNome = u"BTG Pactual"_s;
    fpNumero = 208;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoNumeroDocumento = 20;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = u"01600"_s;
    fpModuloMultiplicadorFinal = 7;
    fpLayoutVersaoLote = 60;
    fpLayoutVersaoArquivo = 103;
    fpPasta = u"btg"_s;
}

QString TVizeBancoBTGPactual::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoBTGPactual::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return Cedente().Agencia() + CampoZ(InteiroEstrito(ATitulo->Carteira()), 2) +
           CampoN(ATitulo->NossoNumero(), 11) + CampoN(Cedente().Conta().right(7), 7) + u'0';
}

QString TVizeBancoBTGPactual::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoZ(InteiroEstrito(ATitulo->Carteira()), 3) + u'/' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBTGPactual::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia().right(4) + u'/' + Cedente().CodigoCedente;
}

QStringView TVizeBancoBTGPactual::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView sacado = Ler(ALinha, u"RetornoU", u"sacado.ocorrencia.data");
    const QStringView dia = sacado.left(2).trimmed();
    return !dia.isEmpty() && dia != u"00" ? sacado : Ler(ALinha, u"RetornoU", u"ocorrencia.data");
}

QStringView TVizeBancoBTGPactual::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.numero_documento");
}

// The code tables are data in the folder's "textos.tsv".
const TTabelaOcorrencias* TVizeBancoBTGPactual::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"btg", u"CodigosOcorrencias", u"Ocorrencias240", 0);
}

TVizeTipoOcorrencia TVizeBancoBTGPactual::CodOcorrenciaToTipo(int CodOcorrencia) {
    return CodOcorrencia < 1 ? toTipoOcorrenciaNenhum : TVizeBancoClass::CodOcorrenciaToTipo(CodOcorrencia);
}

// A type without a code has none, rather than "00".
QString TVizeBancoBTGPactual::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = TVizeBancoClass::TipoOcorrenciaToCod(TipoOcorrencia);
    return codigo == u"00" ? QString() : codigo;
}

QString TVizeBancoBTGPactual::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           int CodMotivo) {
    const QString texto = TextosDados::Motivos(u"btg", u"MotivosBTG").Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? TextosDados::CodigoDoTipo(u"btg", u"OutrosMotivos", TipoOcorrencia, {}) : texto;
}

} // namespace qelt::collection
