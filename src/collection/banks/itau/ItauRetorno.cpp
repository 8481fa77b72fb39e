// Itaú CNAB 400 return: the header's beneficiary, titles with their species, liquidation
// channel and motives, and the PIX text of the type-3 records. The CNAB 240 return is
// the generic reader with Itaú's positions.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QDate DataRetornoItau(const QString& linha, int pos) {
    return DataDDMMYY(Copy(linha, pos, 6));
}

void MotivoItau(TVizeTitulo* titulo, const QString& codigo, const QString& descricao) {
    titulo->MotivoRejeicaoComando.append(codigo);
    titulo->DescricaoMotivoRejeicaoComando.append(descricao);
}

} // namespace

TLeitura400 TVizeBancoItau::LeituraItau400() {
    TLeitura400 l;
    l.carteira = {83, 3};
    l.valorPago = {};
    l.valorOutrasDespesas = {};
    return l;
}

void TVizeBancoItau::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString detalhe = ARetorno.value(1);
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString conta = Copy(header, 33, 5).trimmed();
    const QString digitoConta = Copy(header, 38, 1);
    const bool cpf = StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta, documento);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 109, 5), 0);
    boleto.DataArquivo = DataRetornoItau(header, 95);
    boleto.DataCreditoLanc = DataRetornoItau(header, 114);
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.Nome = nome;
    cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = u"0"_s;
    cedente.SetConta(conta);
    cedente.ContaDigito = digitoConta;
}

void TVizeBancoItau::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.Sacado.NomeSacado = Copy(ALinha, 325, 30);
    t.EspecieDoc = CodEspecieToEspecieDoc(StrToIntDef(CopyView(ALinha, 174, 2), 0));
    t.CodigoLiquidacao = Copy(ALinha, 393, 2);
    t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(t.CodigoLiquidacao);
    if (StrToIntDef(CopyView(ALinha, 111, 6), 0) != 0) t.DataBaixa = DataRetornoItau(ALinha, 111);

    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
        tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
        const QString motivo = Copy(ALinha, 302, 4);
        const int valor = StrToIntDef(motivo, 0);
        if (valor != 0) MotivoItau(ATitulo, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
        return;
    }
    for (int k = 0; k < 4; ++k) {
        const QString motivo = Copy(ALinha, 378 + 2 * k, 2);
        const int valor = StrToIntDef(motivo, 0);
        if (valor != 0) MotivoItau(ATitulo, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
    }
}

bool TVizeBancoItau::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (tipo == u'3') {
        if (ATitulo)
            if (TVizeBoletoPIXQRCode* qr = ATitulo->QrCode()) qr->emv = Copy(ALinha, 2, 390).trimmed();
        return true;
    }
    return TVizeBancoClass::LerLinhaAdicional400(tipo, ALinha, ATitulo);
}

} // namespace qelt::collection
