/*
 * Writes the XML requests of Caixa's SOAP boleto services and reads their answers into the common
 * return record. Queries go to one service and registration, change and write-off to another, so
 * address, action, namespace and layout version all depend on the operation. DefinirRootElement
 * stores the version that GerarHeader writes, and so has to run before it. The header carries a
 * hash over a fixed-width text of title and beneficiary data. Header, data and title are written
 * through the shared FGerador, whose output follows the order of the calls. Answers are read group
 * by group through FLeitor, whose current position decides where a tag is looked for.
 */
#include "collection/webservices/caixa/CaixaSOAP.h"

#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "platform/os/Relogio.h"

#include <cmath>
#include <limits>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using fiscal::tcDat;
using fiscal::tcDatHorCFe;
using fiscal::tcDe2;
using fiscal::tcDe4;
using fiscal::tcInt;
using fiscal::tcStr;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Caixa, TRetornoEnvio_Caixa, {cobCaixaEconomica});

namespace {

// Settings section holding the service address, the three namespaces and the default service user.
const QString kSecaoCaixa = u"CaixaWS"_s;

// "14" + the nosso número in 15 characters: the bank's registered-title number.
QString CaixaNossoNumero17(const QString& nossoNumero) {
    // Number 123 becomes "14000000000000123", 17 characters in all. The final left(15) keeps the
    // total at 17 by cutting a longer number at its end.
    return u"14"_s + PadLeft(nossoNumero, 15, u'0').left(15);
}

// Strict conversion used for the signed text: empty or non-numeric text throws with the field's
// name, so a wrong registration value stops the request before it is sent. Leading zeros are lost
// here, and the caller pads the number again.
qint64 CaixaInteiro(const QString& texto, const QString& campo) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"%1: '%2' não é um valor inteiro válido"_s.arg(campo, texto));
    return v;
}

// The code is the position in the list plus one, in two digits: "CH" gives 01, "DM" 02, "DS" 04
// and "CPR" 25. The order is therefore part of the data: inserting or moving an entry changes the
// codes of those after it. Case and outer spaces are ignored, and an unknown or empty kind gives
// 99.
QString CaixaEspecie(const QString& especie) {
    static const QStringList especies = {u"CH"_s,  u"DM"_s,  u"DMI"_s, u"DS"_s,  u"DSI"_s, u"DR"_s,  u"LC"_s,
                                         u"NCC"_s, u"NCE"_s, u"NCI"_s, u"NCR"_s, u"NP"_s,  u"NPR"_s, u"TM"_s,
                                         u"TS"_s,  u"NS"_s,  u"RC"_s,  u"FAT"_s, u"ND"_s,  u"AP"_s,  u"ME"_s,
                                         u"PC"_s,  u"NF"_s,  u"DD"_s,  u"CPR"_s};
    const qsizetype i = especies.indexOf(especie.trimmed().toUpper());
    return i < 0 ? u"99"_s : PadLeft(QString::number(i + 1), 2, u'0');
}

// Writes one message block, with "MENSAGENS" nested in the given group. A name with a leading
// slash closes a group, so each opening call needs its closing one in reverse order. The number of
// occurrences is handed on to the field writer for each line.
void CaixaMensagens(fiscal::TGerador& g, const QString& grupo, const QStringList& linhas, int ocorrencias) {
    g.wGrupo(grupo);
    g.wGrupo(u"MENSAGENS"_s);
    for (const QString& l : linhas)
        g.wCampo(tcStr, u"#"_s, u"MENSAGEM"_s, 0, 40, ocorrencias, l, u"Mensagem"_s);
    g.wGrupo(u"/MENSAGENS"_s);
    g.wGrupo(u'/' + grupo);
}

} // namespace

TBoletoW_Caixa::TBoletoW_Caixa(TBoletoWS* ABoletoWS) : TBoletoWSSOAP(ABoletoWS) {
    FPSoapEnvelopeAtributtes = DefinirSoapEnvelopeAtributtes();
}

// Declares the prefix for the SOAP envelope; the constructor stores the text and
// DefinirEnvelopeSoap uses it for every request.
QString TBoletoW_Caixa::DefinirSoapEnvelopeAtributtes() {
    return u"xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\""_s;
}

// The list query has its own refusal; the operations the service lacks send nothing.
void TBoletoW_Caixa::ConferirOperacao() const {
    const TOperacao operacao = WebService().Operacao;
    switch (operacao) {
    case tpInclui:
    case tpAltera:
    case tpBaixa:
    case tpConsultaDetalhe:
        return;
    case tpConsulta:
        throw qelt::Exception(u"Metodo %1 nao Implementado "_s.arg(u"tpConsulta"_s) +
                              u"utilizar tpConsultaDetalhe."_s);
    default:
        OperacaoNaoImplementada(operacao);
    }
}

void TBoletoW_Caixa::DefinirURL() {
    // Emptied before the operation is checked, so a refused operation leaves no address from an
    // earlier request behind.
    FPURL.clear();
    DefinirServicoEAction();
}

// Service path, address and action are set together because they must name the same operation. The
// path is joined to the configured address without a separator, so the setting "Endereco" has to
// end with a slash.
void TBoletoW_Caixa::DefinirServicoEAction() {
    ConferirOperacao();
    const TOperacao operacao = WebService().Operacao;
    const bool consulta = operacao == tpConsultaDetalhe;
    FPServico =
        consulta ? u"ConsultaCobrancaBancaria/Boleto"_s : u"ManutencaoCobrancaBancaria/Boleto/Externo"_s;
    FPURL = ValorServicoWS(WebService(), kSecaoCaixa, u"Endereco"_s) + FPServico;
    FPSoapAction = consulta ? u"CONSULTA_BOLETO"_s : OperacaoToStr(operacao);
}

void TBoletoW_Caixa::DefinirRootElement() {
    ConferirOperacao();
    TVizeWebService& ws = WebService();
    const bool consulta = ws.Operacao == tpConsultaDetalhe;
    // Queries use layout 5.4; the maintenance service uses 3.2 when the beneficiary has Pix
    // enabled and 3.0 otherwise. The choice is written into the shared settings, from where
    // GerarHeader copies it to the VERSAO field.
    ws.VersaoDF = consulta ? u"5.4"_s : FBoleto->Cedente().CedenteWS().IndicadorPix ? u"3.2"_s : u"3.0"_s;
    const QString prefixo = consulta ? u"consultacobrancabancaria"_s : u"manutencaocobrancabancaria"_s;
    const QString ns =
        ValorServicoWS(ws, kSecaoCaixa, consulta ? u"NamespaceConsulta"_s : u"NamespaceManutencao"_s);
    // The closing element is the bare name, while the opening one adds the namespaces, so the name
    // is built first and reused. The "sib" prefix declared here is the one GerarHeader needs for
    // "sib:HEADER"; without it the XML would not be well-formed with respect to namespaces.
    FPCloseRootElement = prefixo + u":SERVICO_ENTRADA"_s;
    FPRootElement = FPCloseRootElement + u" xmlns:"_s + prefixo + u"=\""_s + ns + u"\" xmlns:sib=\""_s +
                    ValorServicoWS(ws, kSecaoCaixa, u"NamespaceBarramento"_s) + u'"';
}

// Builds the text to be hashed, field after field without separators: beneficiary code in 7
// digits, nosso número in 17, due date in 8, amount in cents in 15 and the beneficiary's CNPJ or
// CPF in 14, 61 characters in total. Widths and order are fixed, since any shifted character gives
// another hash. No title, or an operation outside the four supported ones, gives an empty text.
QString TBoletoW_Caixa::TextoAutenticacao() {
    if (!FTitulo) return {};
    TVizeTitulo& t = *FTitulo;
    const TOperacao operacao = WebService().Operacao;
    if (operacao != tpInclui && operacao != tpAltera && operacao != tpBaixa && operacao != tpConsultaDetalhe)
        return {};
    const TVizeCedente& cedente = FBoleto->Cedente();
    const QString nossoNumero = t.NossoNumero();
    QString texto =
        PadLeft(QString::number(CaixaInteiro(cedente.CodigoCedente, u"Código do Beneficiário"_s)), 7, u'0') +
        (nossoNumero.size() == 17 ? nossoNumero : CaixaNossoNumero17(nossoNumero));
    if (operacao == tpInclui || operacao == tpAltera) {
        // The bank reads the cents as a 32-bit number: a larger amount cannot be signed.
        const double centavos = std::round(t.ValorDocumento() * 100.0);
        if (centavos > std::numeric_limits<qint32>::max() || centavos < 0)
            throw qelt::Exception(
                u"Título %1 (Nosso Número %2): valor %3 fora do limite aceito pelo banco (até 21.474.836,47)"_s
                    .arg(t.NumeroDocumento, nossoNumero, QString::number(t.ValorDocumento(), 'f', 2)));
        texto +=
            t.Vencimento().toString(u"ddMMyyyy"_s) + PadLeft(QString::number(qint64(centavos)), 15, u'0');
    } else {
        // Write-off and query sign neither date nor amount; 23 zeros hold the place of the 8 + 15
        // characters so that the text keeps its length.
        texto += QString(23, u'0');
    }
    const QString documento = OnlyNumber(cedente.CNPJCPF());
    return texto + PadLeft(QString::number(CaixaInteiro(documento, u"CNPJ/CPF do Beneficiário"_s)), 14, u'0');
}

void TBoletoW_Caixa::GerarHeader() {
    fiscal::TGerador& g = FGerador;
    const TVizeWebService& ws = WebService();
    const TVizeCedente& cedente = FBoleto->Cedente();
    g.wGrupo(u"sib:HEADER"_s);
    g.wCampo(tcStr, u"#01"_s, u"VERSAO"_s, 1, 10, 1, ws.VersaoDF, u"Versão"_s);
    // The hash is computed from the title, so without one the field is left out; GerarDados
    // likewise writes nothing in that case.
    if (FTitulo)
        g.wCampo(tcStr, u"#02"_s, u"AUTENTICACAO"_s, 1, 64, 1,
                 QString::fromLatin1(CalcularHash(TextoAutenticacao())), u"Autenticação"_s);
    // The beneficiary's own ClientID has priority, and the default user from the settings stands
    // in when it is empty.
    QString usuario = cedente.CedenteWS().ClientID;
    if (usuario.isEmpty()) usuario = ValorServicoWS(ws, kSecaoCaixa, u"UsuarioServicoPadrao"_s);
    g.wCampo(tcStr, u"#03"_s, u"USUARIO_SERVICO"_s, 1, 8, 1, usuario, u"Usuário do Serviço"_s);
    g.wCampo(tcStr, u"#04"_s, u"OPERACAO"_s, 1, 50, 1,
             ws.Operacao == tpConsultaDetalhe ? u"CONSULTA_BOLETO"_s : OperacaoToStr(ws.Operacao),
             u"Operação"_s);
    g.wCampo(tcStr, u"#05"_s, u"SISTEMA_ORIGEM"_s, 1, 5, 1, u"SIGCB"_s, u"Sistema de Origem"_s);
    g.wCampo(tcStr, u"#06"_s, u"UNIDADE"_s, 1, 4, 1, cedente.Agencia(), u"Unidade"_s);
    // The clock's time is converted to local time because the field has 14 digits and no room for
    // a time zone.
    g.wCampo(tcStr, u"#07"_s, u"DATA_HORA"_s, 14, 14, 1,
             FBoletoWS->Relogio().Agora().toLocalTime().toString(u"yyyyMMddHHmmss"_s), u"Data e Hora"_s);
    g.wGrupo(u"/sib:HEADER"_s);
}

// The group inside DADOS is named after the operation, with the same choice of name as in the
// header's OPERACAO field; the two must agree. Registration and change carry the whole title,
// while write-off and query identify the boleto by its number alone.
void TBoletoW_Caixa::GerarDados() {
    if (!FTitulo) return;
    TVizeTitulo& t = *FTitulo;
    fiscal::TGerador& g = FGerador;
    const TOperacao operacao = WebService().Operacao;
    const QString grupo = operacao == tpConsultaDetalhe ? u"CONSULTA_BOLETO"_s : OperacaoToStr(operacao);
    g.wGrupo(u"DADOS"_s);
    g.wGrupo(grupo);
    g.wCampo(tcStr, u"#10"_s, u"CODIGO_BENEFICIARIO"_s, 7, 7, 1, FBoleto->Cedente().CodigoCedente,
             u"Código do Beneficiário"_s);
    if (operacao == tpInclui || operacao == tpAltera)
        GerarTitulo(t);
    else
        g.wCampo(tcStr, u"#11"_s, u"NOSSO_NUMERO"_s, 17, 17, 1, CaixaNossoNumero17(t.NossoNumero()),
                 u"Nosso Número"_s);
    g.wGrupo(u'/' + grupo);
    g.wGrupo(u"/DADOS"_s);
}

// Writes the title for both registration and change. Issue date, currency and the payer's CNPJ or
// CPF go out only on registration, and Pix changes the block in three places: it adds the type
// "HIBRIDO", drops the second discount and drops the PAGAMENTO group. Moving a call moves its
// element in the XML.
void TBoletoW_Caixa::GerarTitulo(TVizeTitulo& t) {
    fiscal::TGerador& g = FGerador;
    const bool inclui = WebService().Operacao == tpInclui;
    const bool pix = FBoleto->Cedente().CedenteWS().IndicadorPix;
    g.wGrupo(u"TITULO"_s);
    g.wCampo(tcStr, u"#20"_s, u"NOSSO_NUMERO"_s, 17, 17, 1, CaixaNossoNumero17(t.NossoNumero()),
             u"Nosso Número"_s);
    if (pix) g.wCampo(tcStr, u"#21"_s, u"TIPO"_s, 7, 7, 1, u"HIBRIDO"_s, u"Tipo do Boleto"_s);
    g.wCampo(tcStr, u"#22"_s, u"NUMERO_DOCUMENTO"_s, 11, 11, 1, t.NumeroDocumento, u"Número do Documento"_s);
    g.wCampo(tcDat, u"#23"_s, u"DATA_VENCIMENTO"_s, 10, 10, 1, t.Vencimento(), u"Data de Vencimento"_s);
    g.wCampo(tcDe2, u"#24"_s, u"VALOR"_s, 1, 15, 1, t.ValorDocumento(), u"Valor"_s);
    g.wCampo(tcStr, u"#25"_s, u"TIPO_ESPECIE"_s, 2, 2, 1, CaixaEspecie(t.EspecieDoc), u"Espécie"_s);
    g.wCampo(tcStr, u"#26"_s, u"FLAG_ACEITE"_s, 1, 1, 1, t.Aceite == atSim ? u"S"_s : u"N"_s, u"Aceite"_s);
    if (inclui)
        g.wCampo(tcDat, u"#27"_s, u"DATA_EMISSAO"_s, 10, 10, 1, t.DataDocumento, u"Data de Emissão"_s);

    g.wGrupo(u"JUROS_MORA"_s);
    g.wCampo(tcStr, u"#30"_s, u"TIPO"_s, 1, 20, 1, CodigoJurosToStr(t.CodigoMoraJuros), u"Tipo de Juros"_s);
    // The group is written even for a title free of interest, in that case without a date and with
    // its value under VALOR.
    if (t.CodigoMoraJuros != cjIsento)
        g.wCampo(tcDat, u"#31"_s, u"DATA"_s, 10, 10, 1, t.DataMoraJuros, u"Data dos Juros"_s);
    // Only the monthly rate goes as a percentage, with four decimals; the other codes use the
    // amount with two.
    if (t.CodigoMoraJuros == cjTaxaMensal)
        g.wCampo(tcDe4, u"#32"_s, u"PERCENTUAL"_s, 1, 15, 1, t.ValorMoraJuros, u"Percentual de Juros"_s);
    else
        g.wCampo(tcDe2, u"#33"_s, u"VALOR"_s, 1, 15, 1, t.ValorMoraJuros, u"Valor de Juros"_s);
    g.wGrupo(u"/JUROS_MORA"_s);
    g.wCampo(tcDe2, u"#34"_s, u"VALOR_ABATIMENTO"_s, 1, 15, 1, t.ValorAbatimento, u"Valor do Abatimento"_s);

    // Exactly one action follows the due date: protest, for the two protest codes, or return to
    // the beneficiary for any other code.
    g.wGrupo(u"POS_VENCIMENTO"_s);
    if (t.CodigoNegativacao == cnProtestarCorrido || t.CodigoNegativacao == cnProtestarUteis) {
        g.wCampo(tcStr, u"#35"_s, u"ACAO"_s, 1, 10, 1, u"PROTESTAR"_s, u"Ação"_s);
        g.wCampo(tcInt, u"#36"_s, u"NUMERO_DIAS"_s, 3, 3, 1, t.DiasDeProtesto(), u"Número de Dias"_s);
    } else {
        // Days until return are counted from the due date to DataBaixa: a date 30 days after the
        // due date gives 30. A missing date, or one on or before the due date, gives 0, so the
        // count is never negative.
        const qint64 dias =
            t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento() ? t.Vencimento().daysTo(t.DataBaixa) : 0;
        g.wCampo(tcStr, u"#35"_s, u"ACAO"_s, 1, 10, 1, u"DEVOLVER"_s, u"Ação"_s);
        g.wCampo(tcInt, u"#36"_s, u"NUMERO_DIAS"_s, 3, 3, 1, dias, u"Número de Dias"_s);
    }
    g.wGrupo(u"/POS_VENCIMENTO"_s);
    if (inclui) g.wCampo(tcStr, u"#37"_s, u"CODIGO_MOEDA"_s, 1, 2, 1, u"9"_s, u"Código da Moeda"_s);

    const TVizeSacado& s = t.Sacado;
    g.wGrupo(u"PAGADOR"_s);
    if (inclui) g.wCampoCNPJCPF(u"#38"_s, u"#39"_s, s.CNPJCPF);
    // The tag itself depends on the kind of person: NOME for an individual and RAZAO_SOCIAL for
    // the rest. The reading side tries both tags.
    g.wCampo(tcStr, u"#40"_s, s.Pessoa == pFisica ? u"NOME"_s : u"RAZAO_SOCIAL"_s, 1, 40, 1, s.NomeSacado,
             u"Nome do Pagador"_s);
    g.wGrupo(u"ENDERECO"_s);
    g.wCampo(tcStr, u"#41"_s, u"LOGRADOURO"_s, 1, 40, 1, s.Logradouro, u"Logradouro"_s);
    g.wCampo(tcStr, u"#42"_s, u"BAIRRO"_s, 1, 15, 1, s.Bairro, u"Bairro"_s);
    g.wCampo(tcStr, u"#43"_s, u"CIDADE"_s, 1, 15, 1, s.Cidade, u"Cidade"_s);
    g.wCampo(tcStr, u"#44"_s, u"UF"_s, 2, 2, 1, s.UF, u"UF"_s);
    g.wCampo(tcStr, u"#45"_s, u"CEP"_s, 8, 8, 1, s.CEP, u"CEP"_s);
    g.wGrupo(u"/ENDERECO"_s);
    g.wGrupo(u"/PAGADOR"_s);

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    // The guarantor is optional, and the tax number decides: without it the whole group is left
    // out, even if a name is filled in.
    if (!a.CNPJCPF.isEmpty()) {
        g.wGrupo(u"SACADOR_AVALISTA"_s);
        g.wCampoCNPJCPF(u"#48"_s, u"#49"_s, a.CNPJCPF);
        g.wCampo(tcStr, u"#50"_s, a.Pessoa == pFisica ? u"NOME"_s : u"RAZAO_SOCIAL"_s, 1, 40, 1,
                 a.NomeAvalista, u"Nome do Avalista"_s);
        g.wGrupo(u"/SACADOR_AVALISTA"_s);
    }
    // Both a value and a valid date are required, otherwise the group is skipped. PercentualMulta
    // holds an amount when MultaValorFixo is set, so the flag picks both the tag and the number of
    // decimals.
    if (t.PercentualMulta > 0 && t.DataMulta.isValid()) {
        g.wGrupo(u"MULTA"_s);
        g.wCampo(tcDat, u"#51"_s, u"DATA"_s, 10, 10, 1, t.DataMulta, u"Data da Multa"_s);
        if (t.MultaValorFixo)
            g.wCampo(tcDe2, u"#52"_s, u"VALOR"_s, 1, 15, 1, t.PercentualMulta, u"Valor da Multa"_s);
        else
            g.wCampo(tcDe4, u"#53"_s, u"PERCENTUAL"_s, 1, 15, 1, t.PercentualMulta, u"Percentual da Multa"_s);
        g.wGrupo(u"/MULTA"_s);
    }
    if (t.ValorDesconto > 0) {
        // Writes one DESCONTO entry. Each discount has its own type, so one can go as an amount
        // and the other as a percentage; only tdValorFixoAteDataInformada counts as an amount.
        auto desconto = [&g](const QDate& data, TVizeTipoDesconto tipo, double valor) {
            g.wGrupo(u"DESCONTO"_s);
            g.wCampo(tcDat, u"#55"_s, u"DATA"_s, 10, 10, 1, data, u"Data do Desconto"_s);
            if (tipo == tdValorFixoAteDataInformada)
                g.wCampo(tcDe2, u"#56"_s, u"VALOR"_s, 1, 15, 1, valor, u"Valor do Desconto"_s);
            else
                g.wCampo(tcDe4, u"#57"_s, u"PERCENTUAL"_s, 1, 15, 1, valor, u"Percentual do Desconto"_s);
            g.wGrupo(u"/DESCONTO"_s);
        };
        g.wGrupo(u"DESCONTOS"_s);
        desconto(t.DataDesconto, t.TipoDesconto, t.ValorDesconto);
        // Reached only when the first discount has a value, so a second one cannot go alone.
        if (t.ValorDesconto2 > 0 && !pix) desconto(t.DataDesconto2, t.TipoDesconto2, t.ValorDesconto2);
        g.wGrupo(u"/DESCONTOS"_s);
    }
    g.wCampo(tcDe2, u"#60"_s, u"VALOR_IOF"_s, 1, 15, 0, t.ValorIOF, u"Valor do IOF"_s);
    g.wCampo(tcStr, u"#61"_s, u"IDENTIFICACAO_EMPRESA"_s, 1, 25, 0, t.SeuNumero,
             u"Identificação da Empresa"_s);
    if (!t.Mensagem.isEmpty()) CaixaMensagens(g, u"FICHA_COMPENSACAO"_s, t.Mensagem, 0);
    // The first instruction decides whether the block exists; the second and third are added when
    // filled, so no empty message is sent for them.
    if (!t.Instrucao1.isEmpty()) {
        QStringList instrucoes;
        for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3})
            if (!i->isEmpty()) instrucoes << *i;
        CaixaMensagens(g, u"RECIBO_PAGADOR"_s, instrucoes, 1);
    }
    if (!pix) {
        g.wGrupo(u"PAGAMENTO"_s);
        g.wCampo(tcInt, u"#70"_s, u"QUANTIDADE_PERMITIDA"_s, 1, 2, 0, t.QtdePagamentoParcial,
                 u"Quantidade de Pagamentos"_s);
        g.wCampo(tcStr, u"#71"_s, u"TIPO"_s, 1, 20, 1, TipoPagamentoToStr(t.TipoPagamento),
                 u"Tipo de Pagamento"_s);
        // The accepted range goes either as amounts or as percentages. One positive amount is
        // enough to choose amounts, and then both are written: minimum 0 and maximum 100.00 go as
        // VALOR_MINIMO and VALOR_MAXIMO, and the percentages are not sent.
        if (t.ValorMinPagamento > 0 || t.ValorMaxPagamento > 0) {
            g.wCampo(tcDe2, u"#72"_s, u"VALOR_MINIMO"_s, 1, 15, 1, t.ValorMinPagamento, u"Valor Mínimo"_s);
            g.wCampo(tcDe2, u"#73"_s, u"VALOR_MAXIMO"_s, 1, 15, 1, t.ValorMaxPagamento, u"Valor Máximo"_s);
        } else {
            g.wCampo(tcDe4, u"#74"_s, u"PERCENTUAL_MINIMO"_s, 1, 15, 1, t.PercentualMinPagamento,
                     u"Percentual Mínimo"_s);
            g.wCampo(tcDe4, u"#75"_s, u"PERCENTUAL_MAXIMO"_s, 1, 15, 1, t.PercentualMaxPagamento,
                     u"Percentual Máximo"_s);
        }
        g.wGrupo(u"/PAGAMENTO"_s);
    }
    g.wGrupo(u"/TITULO"_s);
}

// FPDadosMsg must be complete by now. It goes inside the envelope without its XML declaration,
// because a declaration is only allowed at the very start of a document.
void TBoletoW_Caixa::DefinirEnvelopeSoap() {
    FPEnvelopeSoap =
        EnvelopeSoap(FPSoapVersion, FPSoapEnvelopeAtributtes, QString(), SemDeclaracaoXml(FPDadosMsg));
}

// Searches the situation text for known phrases, in capitals and without accents, and returns the
// first match, so the order counts. "LIQUIDADO NO CARTORIO" has to be tested before plain
// "LIQUIDADO", which it contains: the first gives "10", the second "06". An unknown situation
// returns an empty text.
QString TRetornoEnvio_Caixa::CodigoSituacao(const QString& situacao) {
    const QString s = situacao.toUpper();
    if (s.contains(u"EM ABERTO"_s)) return u"01"_s;
    if (s.contains(u"BAIXA POR DEVOLUCAO"_s) || s.contains(u"BAIXA POR ESTORNO"_s)) return u"07"_s;
    if (s.contains(u"BAIXA POR PROTESTO"_s)) return u"13"_s;
    if (s.contains(u"ENVIADO AO CARTORIO"_s)) return u"02"_s;
    if (s.contains(u"LIQUIDADO NO CARTORIO"_s)) return u"10"_s;
    if (s.contains(u"LIQUIDADO"_s) || s.contains(u"TITULO JA PAGO NO DIA"_s)) return u"06"_s;
    return {};
}

// Returns false only when reading throws; what was read up to then stays in the record. A refusal
// by the bank still returns true and shows in the return codes and messages.
bool TRetornoEnvio_Caixa::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    fiscal::TLeitor& L = FLeitor;
    PrepararLeitura(R, u"sibar_base:"_s);
    const bool pix = FVizeBoleto->Cedente().CedenteWS().IndicadorPix;
    auto texto = [this](const QString& tag) { return Texto(tag); };
    try {
        // These tags are read before any group is extracted, as extraction moves the reader into
        // that group.
        R.CodRetorno = texto(u"COD_RETORNO"_s);
        R.OriRetorno = texto(u"ORIGEM_RETORNO"_s);
        R.MsgRetorno = texto(u"MSG_RETORNO"_s);
        if (!L.rExtrai(1, u"HEADER"_s).isEmpty()) {
            TVizeBoletoHeader& H = R.Header;
            H.Versao = texto(u"VERSAO"_s);
            H.Autenticacao = texto(u"AUTENTICACAO"_s);
            H.Usuario_Servico = texto(u"USUARIO_SERVICO"_s);
            H.Usuario = texto(u"USUARIO"_s);
            bool ok = false;
            H.Operacao = StrToOperacao(ok, texto(u"OPERACAO"_s));
            H.Indice = L.rCampo(tcInt, u"INDICE"_s).toInt();
            H.Sistema_Origem = texto(u"SISTEMA_ORIGEM"_s);
            H.SetAgencia(QString::number(L.rCampo(tcInt, u"UNIDADE"_s).toInt()));
            H.Id_Origem = texto(u"IDENTIFICADOR_ORIGEM"_s);
            H.Data_Hora = L.rCampo(tcDatHorCFe, u"DATA_HORA"_s).toDateTime();
            H.Id_Processo = texto(u"ID_PROCESSO"_s);
        }
        // An answer without DADOS is complete at this point, with only return codes and header to
        // report.
        if (L.rExtrai(1, u"DADOS"_s).isEmpty()) return true;
        TVizeBoletoDadosRet& D = R.DadosRet;
        D.Excecao = texto(u"EXCECAO"_s);
        // The number given to rExtrai is the nesting level: DADOS is 1, its groups are 2 and their
        // children 3. COD_RETORNO and ORIGEM_RETORNO are read again here because inside
        // CONTROLE_NEGOCIAL they belong to that group, apart from the ones above.
        if (!L.rExtrai(2, u"CONTROLE_NEGOCIAL"_s).isEmpty()) {
            D.ControleNegocial.OriRetorno = texto(u"ORIGEM_RETORNO"_s);
            D.ControleNegocial.CodRetorno = texto(u"COD_RETORNO"_s);
            D.ControleNegocial.NSU = texto(u"NSU"_s);
            if (!L.rExtrai(3, u"MENSAGENS"_s).isEmpty()) D.ControleNegocial.Retorno = texto(u"RETORNO"_s);
        }
        if (!L.rExtrai(2, u"COMPROVANTE"_s).isEmpty()) {
            D.Comprovante.Data = L.rCampo(tcDat, u"DATA"_s).toDate();
            D.Comprovante.Hora = texto(u"HORA"_s);
        }
        // The three maintenance answers share the same identification tags, so one body serves
        // them all; the loop stops at the first group found.
        for (const QString& grupo : {u"INCLUI_BOLETO"_s, u"BAIXA_BOLETO"_s, u"ALTERA_BOLETO"_s}) {
            if (L.rExtrai(2, grupo).isEmpty()) continue;
            D.IDBoleto.CodBarras = texto(u"CODIGO_BARRAS"_s);
            D.IDBoleto.LinhaDig = texto(u"LINHA_DIGITAVEL"_s);
            D.IDBoleto.NossoNum = texto(u"NOSSO_NUMERO"_s);
            D.IDBoleto.URL = texto(u"URL"_s);
            if (pix) D.TituloRet.EMV = texto(u"QRCODE"_s);
            break;
        }
        // Both extractions are needed, in this order, as LerTituloConsultado expects the reader to
        // stand in TITULO at level 3.
        if (!L.rExtrai(2, u"CONSULTA_BOLETO"_s).isEmpty() && !L.rExtrai(3, u"TITULO"_s).isEmpty())
            LerTituloConsultado(R, pix);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Reads a queried title. The reader must stand in TITULO on entry; the title's own tags are read
// first, then each optional group at level 4, with a return to the title in between. A group that
// is absent leaves its fields in the record untouched.
void TRetornoEnvio_Caixa::LerTituloConsultado(TVizeBoletoRetornoWS& R, bool pix) {
    fiscal::TLeitor& L = FLeitor;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    auto texto = [this](const QString& tag) { return Texto(tag); };
    auto decimal = [&L](const QString& tag) { return L.rCampo(tcDe2, tag).toDouble(); };
    auto data = [&L](const QString& tag) { return L.rCampo(tcDat, tag).toDate(); };
    // Back to the title after one of its groups.
    auto titulo = [&L] { L.Grupo = L.Nivel(3); };
    auto documento = [&L] { return L.rCampoCNPJCPF(); };
    // Individuals come under NOME and companies under RAZAO_SOCIAL, so the second is read when the
    // first is empty.
    auto nome = [&texto] {
        const QString n = texto(u"NOME"_s);
        return n.isEmpty() ? texto(u"RAZAO_SOCIAL"_s) : n;
    };

    // The title's situation takes the place of the message LerRetorno may have stored in this
    // field, and it also feeds the state text and its code.
    R.DadosRet.ControleNegocial.Retorno = texto(u"SITUACAO"_s);
    T.EstadoTituloCobranca = R.DadosRet.ControleNegocial.Retorno;
    T.CodigoEstadoTituloCobranca = CodigoSituacao(T.EstadoTituloCobranca);
    T.NumeroDocumento = texto(u"NUMERO_DOCUMENTO"_s);
    T.Vencimento = data(u"DATA_VENCIMENTO"_s);
    T.ValorDocumento = decimal(u"VALOR"_s);
    T.EspecieDoc = texto(u"TIPO_ESPECIE"_s);
    bool ok = false;
    T.Aceite = StrToAceiteTitulo(ok, texto(u"FLAG_ACEITE"_s));
    T.DataDocumento = data(u"DATA_EMISSAO"_s);
    // The issue date serves as registration date too.
    T.DataRegistro = T.DataDocumento;
    T.ValorAbatimento = decimal(u"VALOR_ABATIMENTO"_s);
    T.EspecieMod = QString::number(L.rCampo(tcInt, u"CODIGO_MOEDA"_s).toInt());
    T.ValorIOF = decimal(u"VALOR_IOF"_s);
    T.SeuNumero = texto(u"IDENTIFICACAO_EMPRESA"_s);
    T.CodBarras = texto(u"CODIGO_BARRAS"_s);
    T.LinhaDig = texto(u"LINHA_DIGITAVEL"_s);
    T.URL = texto(u"URL"_s);
    T.ValorPago = decimal(u"VALOR_PAGO"_s);
    const QDateTime pagamento = L.rCampo(fiscal::tcDatHor, u"DATA_HORA_PAGAMENTO"_s).toDateTime();
    // Credit and write-off share the day of the payment; its time of day is dropped.
    T.DataCredito = pagamento.date();
    T.DataBaixa = pagamento.date();
    if (pix) T.EMV = texto(u"QRCODE"_s);

    if (!L.rExtrai(4, u"JUROS_MORA"_s).isEmpty()) {
        T.CodigoMoraJuros = StrToCodigoJuros(ok, texto(u"TIPO"_s));
        T.DataMoraJuros = data(u"DATA"_s);
        T.ValorMoraJuros = T.CodigoMoraJuros != cjValorDia ? L.rCampo(tcDe4, u"PERCENTUAL"_s).toDouble()
                                                           : decimal(u"VALOR"_s);
    }
    titulo();
    if (!L.rExtrai(4, u"POS_VENCIMENTO"_s).isEmpty()) {
        T.CodigoNegativacao = StrToCodigoNegativacao(ok, texto(u"ACAO"_s));
        T.DiasDeProtesto = L.rCampo(tcInt, u"NUMERO_DIAS"_s).toInt();
    }
    titulo();
    if (!L.rExtrai(4, u"PAGADOR"_s).isEmpty()) {
        T.Sacado.CNPJCPF = documento();
        T.Sacado.NomeSacado = nome();
        // The address is one level deeper than the payer, so document and name are read before the
        // reader moves into it.
        if (!L.rExtrai(5, u"ENDERECO"_s).isEmpty()) {
            T.Sacado.Logradouro = texto(u"LOGRADOURO"_s);
            T.Sacado.Bairro = texto(u"BAIRRO"_s);
            T.Sacado.Cidade = texto(u"CIDADE"_s);
            T.Sacado.UF = texto(u"UF"_s);
            T.Sacado.CEP = texto(u"CEP"_s);
        }
    }
    titulo();
    if (!L.rExtrai(4, u"SACADOR_AVALISTA"_s).isEmpty()) {
        T.SacadoAvalista.CNPJCPF = documento();
        T.SacadoAvalista.NomeAvalista = nome();
    }
    titulo();
    if (!L.rExtrai(4, u"MULTA"_s).isEmpty()) {
        T.DataMulta = data(u"DATA"_s);
        // The amount is tried first and zero is taken to mean that it was not sent. With only
        // PERCENTUAL 2.0000 in the group, the first read gives 0, and the second stores 2 and
        // marks the fine as a percentage.
        T.PercentualMulta = decimal(u"VALOR"_s);
        T.CodigoMulta = cmValorFixo;
        if (T.PercentualMulta == 0) {
            T.PercentualMulta = L.rCampo(tcDe4, u"PERCENTUAL"_s).toDouble();
            T.CodigoMulta = cmPercentual;
        }
    }
    titulo();
    if (!L.rExtrai(4, u"DESCONTOS"_s).isEmpty()) {
        // Reads the discount at a given position, counted from 1, and leaves date and value alone
        // when there is none. Amount and percentage are told apart as for the fine. CodigoDesconto
        // is shared by both discounts, so the last one found decides it.
        auto desconto = [&](int item, QDate& dataDesconto, double& valor) {
            if (L.rExtrai(5, u"DESCONTO"_s, QString(), item).isEmpty()) return;
            dataDesconto = data(u"DATA"_s);
            valor = decimal(u"VALOR"_s);
            T.CodigoDesconto = cdValorFixo;
            if (valor == 0) {
                valor = L.rCampo(tcDe4, u"PERCENTUAL"_s).toDouble();
                T.CodigoDesconto = cdPercentual;
            }
        };
        desconto(1, T.DataDesconto, T.ValorDesconto);
        desconto(2, T.DataDesconto2, T.ValorDesconto2);
    }
    titulo();
    if (!L.rExtrai(4, u"FICHA_COMPENSACAO"_s).isEmpty() && !L.rExtrai(5, u"MENSAGENS"_s).isEmpty())
        for (int i = 1; !L.rExtrai(6, u"MENSAGEM"_s, QString(), i).isEmpty(); ++i)
            T.Mensagem << texto(u"MENSAGEM"_s);
    titulo();
    if (!L.rExtrai(4, u"RECIBO_PAGADOR"_s).isEmpty() && !L.rExtrai(5, u"MENSAGENS"_s).isEmpty()) {
        // Pointers let one loop fill the three separate fields; array index 0 matches message 1,
        // and messages beyond the third are not read.
        QString* instrucoes[] = {&T.Instrucao1, &T.Instrucao2, &T.Instrucao3};
        for (int i = 0; i < 3; ++i)
            if (!L.rExtrai(6, u"MENSAGEM"_s, QString(), i + 1).isEmpty())
                *instrucoes[i] = texto(u"MENSAGEM"_s);
    }
    titulo();
    if (!L.rExtrai(4, u"PAGAMENTO"_s).isEmpty()) {
        T.QtdePagamentoParcial = L.rCampo(tcInt, u"QUANTIDADE_PERMITIDA"_s).toInt();
        T.TipoPagamento = StrToTipoPagamento(ok, texto(u"TIPO"_s));
        // Amounts and percentages are both read without a choice between them, although
        // GerarTitulo sends only one of the two pairs.
        T.ValorMinPagamento = decimal(u"VALOR_MINIMO"_s);
        T.ValorMaxPagamento = decimal(u"VALOR_MAXIMO"_s);
        T.PercentualMinPagamento = L.rCampo(tcDe4, u"PERCENTUAL_MINIMO"_s).toDouble();
        T.PercentualMaxPagamento = L.rCampo(tcDe4, u"PERCENTUAL_MAXIMO"_s).toDouble();
    }
}

} // namespace qelt::collection::webservices
