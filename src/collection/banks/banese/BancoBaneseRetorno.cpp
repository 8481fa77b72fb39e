// Banese returns: CNAB 400 and CNAB 240 (segments T, U and W) through the common readers.
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TLeitura400& LeituraBanese400() {
    static const TLeitura400 leitura = [] {
        TLeitura400 l;
        l.valorDocumento = {156, 10};
        l.valorPago = {};
        l.valorOutrasDespesas = {};
        l.carteira = {108, 1};
        l.liquidacaoBanco = {};
        l.liquidacaoAgencia = {};
        l.dataCredito = {111, 6};
        return l;
    }();
    return leitura;
}

const TLeitura240& LeituraBanese240() {
    static const TLeitura240 leitura = [] {
        TLeitura240 l;
        l.caracTitulo = {};
        l.carteira = {40, 2};
        l.valorPago = {78, 15};
        l.valorRecebido = {93, 15};
        l.segmentosU = u"U"_s;
        return l;
    }();
    return leitura;
}

QString FormaPagamentoBanese(int codigo) {
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"banese", u"FormasPagamento"), codigo));
}

} // namespace

// --- CNAB 400 ---

void TVizeBancoBanese::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraBanese400());
}

void TVizeBancoBanese::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString conta = Copy(header, 27, 11).trimmed();
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    const QString detalhe = ARetorno.value(1);
    const bool cpf = StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        // The file zero-fills the account to 11 digits: the stored one is compared at that width.
        const QString numero = OnlyNumber(c.Conta());
        if (conta != (numero.size() >= conta.size() ? numero.right(conta.size())
                                                    : PadLeft(numero, int(conta.size()), u'0')))
            throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    }
    c.Nome = nome;
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    c.SetCNPJCPF(documento);
    c.SetConta(conta);
}

QStringView TVizeBancoBanese::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 63, 8);
}

void TVizeBancoBanese::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    for (int i = 0; i < 4; ++i) {
        QString codigo = Copy(ALinha, 378 + 2 * i, 2);
        if (codigo == u"  ") codigo = u"00"_s;
        t.MotivoRejeicaoComando.append(codigo);
        if (codigo != u"00")
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
    t.EspecieDoc = TVizeBancoBanestes::EspecieRetorno400(Copy(ALinha, 174, 2));
    if (StrToInt64Def(CopyView(ALinha, 111, 6), 0) > 0) t.DataBaixa = DataDDMMYY(Copy(ALinha, 111, 6));
    t.CodigoLiquidacao = Copy(ALinha, 83, 2);
}

// --- CNAB 240 ---

void TVizeBancoBanese::LerRetorno240(QStringList& ARetorno) {
    LerRetorno240Com(ARetorno, LeituraBanese240());
}

void TVizeBancoBanese::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString agencia = Copy(header, 53, 5).trimmed();
    const QString conta = Copy(header, 59, 5).trimmed();
    const QString digitoConta = Copy(header, 64, 1);
    const auto dataCurta = [&lote](int pos) {
        const QString texto = Copy(lote, pos, 4) + Copy(lote, pos + 6, 2);
        return texto == u"000000" ? QDate() : DataDDMMYY(texto);
    };
    boleto.DataArquivo = dataCurta(192);
    boleto.DataCreditoLanc = dataCurta(200);
    const QString documento = c.TipoInscricao() == pJuridica ? Copy(lote, 19, 15).trimmed().right(14)
                                                             : Copy(lote, 23, 11).trimmed().right(11);
    ValidarDadosRetorno(agencia, conta + digitoConta, documento, true);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetTipoInscricao(StrToIntDef(CopyView(lote, 18, 1), 0) == 1 ? pFisica : pJuridica);
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        c.CodigoCedente = conta + digitoConta;
    }
}

QStringView TVizeBancoBanese::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 42, 15);
}

QStringView TVizeBancoBanese::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 106, 25).trimmed();
}

QStringView TVizeBancoBanese::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 11);
}

void TVizeBancoBanese::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    t.Sacado.NomeSacado = Copy(ALinha, 149, 40);
    const QString ocorrencia = Copy(ALinha, 16, 2);
    const QString codigo = Copy(ALinha, 214, 2);
    if (ocorrencia == u"06" || ocorrencia == u"09" || ocorrencia == u"17") {
        t.CodigoLiquidacao = codigo;
        t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(StrToIntDef(codigo, 0));
        t.Liquidacao.FormaPagto = FormaPagamentoBanese(StrToIntDef(CopyView(ALinha, 216, 2), 0));
    } else if (ocorrencia == u"02" || ocorrencia == u"03" || ocorrencia == u"26" || ocorrencia == u"30") {
        const int motivo = StrToIntDef(codigo, 0);
        if (motivo != 0) {
            t.MotivoRejeicaoComando.append(QString::number(motivo));
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
        }
    }
    const int banco = StrToIntDef(CopyView(ALinha, 97, 3), -1);
    t.Liquidacao.Banco = banco == 0 ? 104 : banco;
    t.Liquidacao.Agencia = Copy(ALinha, 100, 5);
    t.Liquidacao.Origem.clear();
    if (OnlyNumber(t.SeuNumero).remove(u'0').isEmpty() && QString(t.SeuNumero).remove(u'0').isEmpty()) {
        t.SeuNumero = t.NossoNumero();
        t.NumeroDocumento = t.NossoNumero();
    }
}

bool TVizeBancoBanese::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'W') return false;
    const QString codigo = Copy(ALinha, 29, 2);
    ATitulo->MotivoRejeicaoComando.append(codigo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
        CodOcorrenciaToTipo(StrToIntDef(CopyView(ALinha, 16, 2), 0)), InteiroEstrito(codigo)));
    return true;
}

} // namespace qelt::collection
