// Unicred RS: identity, nosso número check digit, free field and printed nosso número.
#include "collection/banks/unicred/BancoUnicredRS.h"
#include "collection/Boleto.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_unicred_rs {
QELT_REGISTRAR_BANCO(TVizeBancoUnicredRS, cobUnicredRS);
} // namespace registro_unicred_rs

TVizeBancoUnicredRS::TVizeBancoUnicredRS(TVizeBanco* AOwner, QStringView identidade)
    : TVizeBancoClass(AOwner, u"unicred", identidade) {}

int TVizeBancoUnicredRS::TamanhoContaRetorno() {
    return 12;
}

QString TVizeBancoUnicredRS::CodigoBeneficiarioHeader240() {
    return Cedente().CodigoCedente;
}

QString TVizeBancoUnicredRS::CarteiraDoisUnicred(const QString& carteira) {
    return PadLeft(carteira.trimmed(), 3, u'0').right(2);
}

QString TVizeBancoUnicredRS::DigitoUnicred(const QString& texto, int pesoMaximo) {
    TVizeCalcDigito modulo; // 0 for a remainder of 0 or 1
    modulo.MultiplicadorFinal = pesoMaximo;
    modulo.Documento = texto;
    modulo.Calcular();
    return QString::number(modulo.DigitoFinal);
}

QString TVizeBancoUnicredRS::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return CarteiraDoisUnicred(ATitulo->Carteira()) + ATitulo->NossoNumero();
}

QString TVizeBancoUnicredRS::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoUnicred(ComporBaseNossoNumero(ATitulo));
}

QString TVizeBancoUnicredRS::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return PadLeft(OnlyNumber(c.Agencia()).left(4), 4, u'0') +
           PadLeft((c.Conta() + c.ContaDigito).right(10), 10, u'0') + ATitulo->NossoNumero() +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoUnicredRS::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CarteiraDoisUnicred(ATitulo->Carteira()) + u'/' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

// The code tables are data in the folder's "textos.tsv".
TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"unicred", fTabelas + u".Ocorrencias"_s, CodOcorrencia,
                                     toRetornoOutrasOcorrencias);
}

QString TVizeBancoUnicredRS::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDaLinha(u"unicred", fTabelas + u".Ocorrencias"_s, TipoOcorrencia, u"02");
}

// An occurrence outside the table is not told as the "02" its code lookup falls back to.
QString TVizeBancoUnicredRS::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    if (TipoOcorrencia == toRetornoOutrasOcorrencias) return {};
    return TextosDados::ColunaDoCodigo(u"unicred", fTabelas + u".Ocorrencias"_s,
                                       StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

// The code of an occurrence outside the table stays with the title.
void TVizeBancoUnicredRS::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400& leitura) {
    TVizeBancoClass::LerDetalheRetorno400(ALinha, ATitulo, leitura);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, leitura.ocorrencia.pos, leitura.ocorrencia.tamanho);
}

void TVizeBancoUnicredRS::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

QString TVizeBancoUnicredRS::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const bool c240Layout = VIZeBoleto().LayoutRemessa == c240;
    const TTabelaMotivos& motivos =
        TextosDados::Motivos(u"unicred", c240Layout ? u"UnicredRS.Motivos240" : u"UnicredRS.Motivos400");
    // CNAB 240 words only the motives of its confirmations and refusals.
    if (c240Layout && !motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s : texto;
}

TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"unicred", fTabelas + u".CodOcorrenciaToTipoRemessa"_s, CodOcorrencia,
                                     toRemessaRegistrar);
}

QString TVizeBancoUnicredRS::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDoTipo(
        u"unicred", fTabelas + (VIZeBoleto().LayoutRemessa == c240 ? u".Comandos240"_s : u".Comandos400"_s),
        TipoOcorrencia, u"01");
}

} // namespace qelt::collection
