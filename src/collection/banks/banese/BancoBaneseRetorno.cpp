// Banese returns: CNAB 400 and CNAB 240 (segments T, U and W) through the common readers,
// their positions the folder's records read.
#include "collection/banks/banese/BancoBanese.h"
#include "collection/banks/banestes/BancoBanestes.h"
#include "collection/banks/caixa/BancoCaixa.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// --- CNAB 400 ---

void TVizeBancoBanese::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString conta = Ler(header, u"RetornoHeader400", u"conta").trimmed().toString();
    boleto.DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data").toString());
    const QString detalhe = ARetorno.value(1);
    const bool cpf = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QString inscricao = Ler(detalhe, u"Retorno400", u"cedente.documento").toString();
    const QString documento = cpf ? inscricao.mid(3) : inscricao;
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        // The file zero-fills the account to 11 digits: the stored one is compared at that width.
        const QString numero = OnlyNumber(c.Conta());
        if (conta != (numero.size() >= conta.size() ? numero.right(conta.size())
                                                    : PadLeft(numero, int(conta.size()), u'0')))
            throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    }
    c.Nome = Ler(header, u"RetornoHeader400", u"cedente.nome").trimmed().toString();
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    c.SetCNPJCPF(documento);
    c.SetConta(conta);
}

void TVizeBancoBanese::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const QStringView motivos = Ler(ALinha, u"Retorno400", u"motivos");
    for (int i = 0; i < 4; ++i) {
        QString codigo = motivos.mid(2 * i, 2).toString();
        if (codigo == u"  ") codigo = u"00"_s;
        t.MotivoRejeicaoComando.append(codigo);
        if (codigo != u"00")
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
    t.EspecieDoc =
        TVizeBancoBanestes::EspecieRetorno400(Ler(ALinha, u"Retorno400", u"titulo.especie").toString());
    const QString baixa = Ler(ALinha, u"Retorno400", u"baixa.data").toString();
    if (StrToInt64Def(baixa, 0) > 0) t.DataBaixa = DataDDMMYY(baixa);
    t.CodigoLiquidacao = Ler(ALinha, u"Retorno400", u"liquidacao.codigo").toString();
}

// --- CNAB 240 ---

void TVizeBancoBanese::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader240", chave).trimmed().toString();
    };
    const QString agencia = cabecalho(u"agencia"), conta = cabecalho(u"conta");
    const QString digitoConta = Ler(header, u"RetornoHeader240", u"conta.dv").toString();
    boleto.DataArquivo = DataCurtaCaixa(Ler(lote, u"RetornoHeaderLote240", u"arquivo.data"));
    boleto.DataCreditoLanc = DataCurtaCaixa(Ler(lote, u"RetornoHeaderLote240", u"credito.data"));
    const QString inscricao = Ler(lote, u"RetornoHeaderLote240", u"cedente.documento").toString();
    const QString documento =
        c.TipoInscricao() == pJuridica ? inscricao.trimmed().right(14) : inscricao.mid(4).trimmed().right(11);
    ValidarDadosRetorno(agencia, conta + digitoConta, documento, true);
    if (boleto.LeCedenteRetorno)
        TomarCedenteCaixa240(c, Ler(lote, u"RetornoHeaderLote240", u"cedente.tipo_inscricao") == u"1",
                             cabecalho(u"cedente.nome"), documento, agencia, conta, digitoConta, true);
}

QStringView TVizeBancoBanese::SeuNumeroRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed();
}

void TVizeBancoBanese::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const auto campo = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave).toString(); };
    t.Sacado.NomeSacado = campo(u"sacado.nome");
    // The first motive's place holds the liquidation's channel.
    LerLiquidacaoCaixa240(*this, fpPasta, ALinha, t, campo(u"motivos").left(2));
    if (OnlyNumber(t.SeuNumero).remove(u'0').isEmpty() && QString(t.SeuNumero).remove(u'0').isEmpty()) {
        t.SeuNumero = t.NossoNumero();
        t.NumeroDocumento = t.NossoNumero();
    }
}

bool TVizeBancoBanese::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    return LerSegmentoWCaixa(*this, segmento, ALinha, ATitulo);
}

} // namespace qelt::collection
