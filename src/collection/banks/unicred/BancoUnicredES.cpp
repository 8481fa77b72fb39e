// Unicred do Brasil: identity, check digit, printed nosso número and the codes its
// details take.
#include "collection/banks/unicred/BancoUnicredES.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_unicred_es {
QELT_REGISTRAR_BANCO(TVizeBancoUnicredES, cobUnicredES);
} // namespace registro_unicred_es

TVizeBancoUnicredES::TVizeBancoUnicredES(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner, u"IdentidadeES") {
    fTabelas = u"UnicredES"_s;
    fpLeitura240.tamanhoNossoNumero = 19;
    fpLeitura240.valorOutrasDespesas = {}; // 108-110 is its settlement channel
    // Its own CNAB 400 detail positions; carteira, IOF, other credits and expenses are not read.
    fpLeitura400.seuNumero = Posicao(u"RetornoBrasil400", u"titulo.seu_numero");
    fpLeitura400.valorRecebido = Posicao(u"RetornoBrasil400", u"titulo.valor_recebido");
    fpLeitura400.dataCredito = Posicao(u"RetornoBrasil400", u"credito.data");
    fpLeitura400.valorDespesaCobranca = Posicao(u"RetornoBrasil400", u"titulo.despesa_cobranca");
    fpLeitura400.valorIOF = {};
    fpLeitura400.valorOutrosCreditos = {};
    fpLeitura400.valorOutrasDespesas = {};
    fpLeitura400.tamanhoNossoNumero = 17;
}

QString TVizeBancoUnicredES::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero();
}

QString TVizeBancoUnicredES::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoUnicred(ComporBaseNossoNumero(ATitulo), 9);
}

QString TVizeBancoUnicredES::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// By the order of the kinds: none, protest (calendar, working days), no protest, negative record,
// no negative record, cancel, negative record in working days.
QString TVizeBancoUnicredES::CodigoProtestoNegativacao(TVizeTitulo* ATitulo) {
    return CodigoPorOrdem(ATitulo->CodigoNegativacao, "01234605", u'0');
}

QString TVizeBancoUnicredES::DefineCaucionada(TVizeTitulo* ATitulo) const {
    if (fpNumero != 136 || fpLayoutVersaoArquivo != 85) return u" "_s;
    if (ATitulo->EspecieDoc == u"31" || ATitulo->EspecieDoc == u"CC") return u"N"_s;
    return ATitulo->CaracTitulo == tcCaucionada ? u"S"_s : u"N"_s;
}

// The code tables are data in the folder's "textos.tsv".
QString TVizeBancoUnicredES::CodComplementoMovimento(const QString& codigo) {
    if (codigo == u"00") return u"00 - Sem Complemento a informar"_s;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    if (numero) {
        if (valor < 1) return {};
        return QString::fromUtf8(
            TextosDados::Texto(TextosDados::Textos(u"unicred", u"kComplementosNumeroUnicredBR"), valor));
    }
    return QString::fromUtf8(
        TextosDados::TextoDoCodigo(u"unicred", u"kComplementosLetraUnicredBR", codigo.trimmed()));
}

QString TVizeBancoUnicredES::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    if (const char* comando = TextosDados::TextoDoCodigo(u"unicred", u"kComandosUnicredBR",
                                                         TipoOcorrenciaToCodRemessa(TipoOcorrencia)))
        return QString::fromUtf8(comando);
    return TextosDados::ColunaDoCodigo(u"unicred", u"UnicredES.Ocorrencias",
                                       StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

QString TVizeBancoUnicredES::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    const char* texto = TextosDados::Texto(TextosDados::Textos(u"unicred", u"kOrigensUnicredBR"), CodMotivo);
    return texto ? QString::fromUtf8(texto) : u"XX – Evento Não Mapeado"_s;
}

} // namespace qelt::collection
