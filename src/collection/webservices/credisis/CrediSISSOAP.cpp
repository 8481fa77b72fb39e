#include "collection/webservices/credisis/CrediSISSOAP.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"

#include <QHash>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using fiscal::tcDat;
using fiscal::tcDe2;
using fiscal::tcInt;
using fiscal::tcStr;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Credisis, TRetornoEnvio_Credisis, {cobCrediSIS});

namespace {

const QString kSecaoCredisis = u"CrediSISWS"_s;

QString CredisisEspecie(const QString& especie) {
    static const QHash<QString, QString> codigos = {
        {u"DMI"_s, u"03"_s}, {u"DSI"_s, u"05"_s}, {u"NP"_s, u"12"_s}, {u"RC"_s, u"17"_s},
        {u"AP"_s, u"20"_s},  {u"ME"_s, u"21"_s},  {u"NF"_s, u"23"_s}};
    return codigos.value(especie);
}

int CredisisTipoJuros(TVizeCodigoJuros codigo) {
    switch (codigo) {
    case cjTaxaMensal:
    case cjTaxaDiaria:
        return 2;
    case cjIsento:
        return 3;
    default:
        return 1;
    }
}

int CredisisTipoMulta(TVizeCodigoMulta codigo) {
    switch (codigo) {
    case cmValorFixo:
        return 1;
    case cmPercentual:
        return 2;
    default:
        return 3;
    }
}

// A charge with its grace period: the value, the days from the due date and the kind.
void CredisisEncargo(fiscal::TGerador& g, const QString& grupo, double valor, qint64 dias, int tipo) {
    g.wGrupo(grupo);
    g.wCampo(tcDe2, u"#"_s, u"valor"_s, 1, 15, 1, valor, u"Valor"_s);
    g.wGrupo(u"carencia"_s);
    g.wCampo(tcInt, u"#"_s, u"dias"_s, 1, 3, 1, dias, u"Dias de Carência"_s);
    g.wCampo(tcInt, u"#"_s, u"tipo"_s, 1, 1, 1, tipo, u"Tipo da Carência"_s);
    g.wGrupo(u"/carencia"_s);
    g.wCampo(tcInt, u"#"_s, u"tipo"_s, 1, 1, 1, tipo, u"Tipo"_s);
    g.wGrupo(u'/' + grupo);
}

} // namespace

TBoletoW_Credisis::TBoletoW_Credisis(TBoletoWS* ABoletoWS) : TBoletoWSSOAP(ABoletoWS) {
    FPSoapEnvelopeAtributtes = DefinirSoapEnvelopeAtributtes();
}

QString TBoletoW_Credisis::DefinirSoapEnvelopeAtributtes() {
    return u"xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           u"xmlns:urn=\"urn:CredisisBoletoInterface\" "
           u"xmlns:urn1=\"urn:CredisisBoletoInterface-CredisisWebService\""_s;
}

void TBoletoW_Credisis::DefinirRootElement() {
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_Credisis::DefinirURL() {
    FPURL.clear();
    DefinirServicoEAction();
}

void TBoletoW_Credisis::DefinirServicoEAction() {
    const TOperacao operacao = WebService().Operacao;
    FPURL = ValorServicoWS(WebService(), kSecaoCredisis, u"Endereco"_s) + u"/v2/ws?wsdl"_s;
    if (operacao != tpInclui) OperacaoNaoImplementada(operacao);
    FPSoapAction = u"INCLUSAO"_s;
}

QString TBoletoW_Credisis::DigitoNossoNumero(const QString& nossoNumero) {
    int soma = 0, peso = 2;
    for (qsizetype i = nossoNumero.size() - 1; i >= 0; --i) {
        soma += nossoNumero.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r == 0 ? u"1"_s : r == 1 ? u"0"_s : QString::number(11 - r);
}

QString TBoletoW_Credisis::NossoNumeroServico(TVizeTitulo& t) const {
    const TVizeCedente& c = FBoleto->Cedente();
    const QString nossoNumero = OnlyNumber(t.NossoNumero());
    return u"097"_s + DigitoNossoNumero(nossoNumero) + PadLeft(c.Agencia(), 4, u'0').left(4) +
           PadLeft(c.Convenio, 6, u'0').left(6) + PadLeft(nossoNumero, 6, u'0').left(6);
}

void TBoletoW_Credisis::GerarDados() {
    if (!FTitulo) return;
    const TOperacao operacao = WebService().Operacao;
    if (operacao != tpInclui) OperacaoNaoImplementada(operacao);
    TVizeTitulo& t = *FTitulo;
    fiscal::TGerador& g = FGerador;
    g.wGrupo(u"boletos"_s);
    g.wGrupo(u"boleto"_s);
    const TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        g.wGrupo(u"avalista"_s);
        g.wCampo(tcStr, u"#01"_s, u"nome"_s, 0, 40, 1, a.NomeAvalista, u"Nome do Avalista"_s);
        g.wCampoCNPJCPF(u"#02"_s, u"#03"_s, a.CNPJCPF);
        g.wGrupo(u"/avalista"_s);
    }
    const TVizeSacado& s = t.Sacado;
    g.wGrupo(u"pagador"_s);
    g.wCampo(tcStr, u"#04"_s, u"nome"_s, 0, 60, 1, s.NomeSacado, u"Nome do Pagador"_s);
    if (s.Pessoa == pJuridica)
        g.wCampo(tcStr, u"#05"_s, u"nomeFantasia"_s, 0, 60, 1, s.NomeSacado, u"Nome Fantasia"_s);
    g.wCampo(tcStr, u"#06"_s, u"cpfCnpj"_s, 0, 14, 1, s.CNPJCPF, u"CPF/CNPJ do Pagador"_s);
    g.wGrupo(u"endereco"_s);
    g.wCampo(tcStr, u"#07"_s, u"endereco"_s, 0, 40, 1, s.Logradouro, u"Endereço"_s);
    g.wCampo(tcStr, u"#08"_s, u"bairro"_s, 0, 15, 1, s.Bairro, u"Bairro"_s);
    g.wCampo(tcStr, u"#09"_s, u"cep"_s, 8, 8, 1, s.CEP, u"CEP"_s);
    g.wCampo(tcStr, u"#10"_s, u"cidade"_s, 0, 15, 1, s.Cidade, u"Cidade"_s);
    g.wCampo(tcStr, u"#11"_s, u"uf"_s, 2, 2, 1, s.UF, u"UF"_s);
    g.wCampo(tcStr, u"#12"_s, u"numero"_s, 2, 10, 1, s.Numero, u"Número"_s);
    g.wGrupo(u"/endereco"_s);
    if (!s.Fone.isEmpty()) {
        g.wGrupo(u"contatos"_s);
        g.wGrupo(u"item"_s);
        g.wCampo(tcStr, u"#13"_s, u"contato"_s, 2, 10, 1, s.Fone, u"Contato"_s);
        g.wCampo(tcInt, u"#14"_s, u"tipoContato"_s, 1, 1, 1, 1, u"Tipo do Contato"_s);
        g.wGrupo(u"/item"_s);
        g.wGrupo(u"/contatos"_s);
    }
    g.wGrupo(u"/pagador"_s);
    g.wCampo(tcStr, u"#15"_s, u"documento"_s, 11, 11, 1, t.NumeroDocumento, u"Documento"_s);
    g.wCampo(tcDat, u"#16"_s, u"dataEmissao"_s, 10, 10, 1, t.DataDocumento, u"Data de Emissão"_s);
    g.wCampo(tcDat, u"#17"_s, u"dataVencimento"_s, 10, 10, 1, t.Vencimento(), u"Data de Vencimento"_s);
    g.wCampo(tcDat, u"#18"_s, u"dataLimitePagamento"_s, 10, 10, 1, t.DataLimitePagto,
             u"Data Limite de Pagamento"_s);
    g.wCampo(tcDe2, u"#19"_s, u"valor"_s, 1, 15, 1, t.ValorDocumento(), u"Valor"_s);
    g.wCampo(tcStr, u"#20"_s, u"nossonumero"_s, 1, 30, 1, NossoNumeroServico(t), u"Nosso Número"_s);
    g.wCampo(tcInt, u"#21"_s, u"quantidadeParcelas"_s, 1, 1, 1, t.Parcela(), u"Quantidade de Parcelas"_s);
    g.wCampo(tcInt, u"#22"_s, u"intervaloParcela"_s, 1, 1, 1, t.TotalParcelas(), u"Intervalo das Parcelas"_s);
    const QString especie = CredisisEspecie(t.EspecieDoc);
    if (!especie.isEmpty()) g.wCampo(tcStr, u"#23"_s, u"codigoEspecie"_s, 2, 2, 1, especie, u"Espécie"_s);
    g.wGrupo(u"protesto"_s);
    const QString protesto = t.CodigoNegativacao == cnProtestarCorrido ? u"2"_s
                             : t.CodigoNegativacao == cnNegativarUteis ? u"0"_s
                                                                       : u"1"_s;
    g.wCampo(tcStr, u"#24"_s, u"tipo"_s, 1, 1, 1, protesto, u"Tipo de Protesto"_s);
    g.wCampo(tcInt, u"#25"_s, u"dias"_s, 1, 2, 1, t.DiasDeProtesto(), u"Dias de Protesto"_s);
    g.wGrupo(u"/protesto"_s);
    // The instructions keep their line breaks.
    const QString quebra = g.Opcoes.QuebraLinha;
    g.Opcoes.QuebraLinha = u"\n"_s;
    g.wCampo(tcStr, u"#26"_s, u"instrucao"_s, 0, 100, 1, t.Mensagem.join(u'\n'), u"Instrução"_s);
    g.Opcoes.QuebraLinha = quebra;
    auto dias = [&t](const QDate& data) { return qAbs(t.Vencimento().daysTo(data)); };
    if (t.PercentualMulta > 0 && t.DataMulta.isValid())
        CredisisEncargo(g, u"multa"_s, t.PercentualMulta, dias(t.DataMulta),
                        CredisisTipoMulta(t.CodigoMulta));
    if (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid())
        CredisisEncargo(g, u"juros"_s, t.ValorMoraJuros, dias(t.DataMoraJuros),
                        CredisisTipoJuros(t.CodigoMoraJuros));
    const int tipoDesconto = t.CodigoDesconto == cdValorFixo ? 2 : t.CodigoDesconto == cdPercentual ? 1 : 3;
    const struct {
        const char16_t* grupo;
        double valor;
        QDate data;
    } descontos[] = {{u"desconto1", t.ValorDesconto, t.DataDesconto},
                     {u"desconto2", t.ValorDesconto2, t.DataDesconto2},
                     {u"desconto3", t.ValorDesconto3, t.DataDesconto3}};
    for (const auto& d : descontos) {
        if (d.valor <= 0) continue;
        const QString grupo = QString::fromUtf16(d.grupo);
        g.wGrupo(grupo);
        g.wCampo(tcDe2, u"#27"_s, u"valor"_s, 1, 15, 1, d.valor, u"Valor do Desconto"_s);
        g.wCampo(tcDat, u"#28"_s, u"data"_s, 10, 10, 1, d.data, u"Data do Desconto"_s);
        g.wCampo(tcInt, u"#29"_s, u"tipo"_s, 1, 1, 1, tipoDesconto, u"Tipo do Desconto"_s);
        g.wGrupo(u'/' + grupo);
    }
    g.wGrupo(u"/boleto"_s);
    g.wGrupo(u"/boletos"_s);
}

void TBoletoW_Credisis::DefinirEnvelopeSoap() {
    const TVizeCedente& c = FBoleto->Cedente();
    // Escaped: a token with "&" or "<" would otherwise break the envelope.
    const QString cabecalho = u"  <soapenv:Header>    <urn:Chave>      <token>"_s +
                              c.CedenteWS().ClientSecret.toHtmlEscaped() + u"</token>      <convenio>"_s +
                              c.Convenio.toHtmlEscaped() +
                              u"</convenio>    </urn:Chave>  </soapenv:Header>"_s;
    FPEnvelopeSoap = EnvelopeSoap(FPSoapVersion, FPSoapEnvelopeAtributtes, cabecalho,
                                  u"  <urn1:gerarBoletos>     <layout>default</layout>"_s +
                                      SemDeclaracaoXml(FPDadosMsg) + u"  </urn1:gerarBoletos>"_s);
}

bool TRetornoEnvio_Credisis::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    fiscal::TLeitor& L = FLeitor;
    PrepararLeitura(R, u"ns1:"_s, u"SOAP-ENV:Envelope"_s);
    auto texto = [this](const QString& tag) { return Texto(tag); };
    try {
        TVizeBoletoDadosRet& D = R.DadosRet;
        if (!L.rExtrai(1, u"gerarBoletosResponse"_s).isEmpty()) {
            D.ControleNegocial.OriRetorno = texto(u"idWeb"_s);
            D.ControleNegocial.NSU = texto(u"numeroSequencial"_s);
            D.IDBoleto.NossoNum = texto(u"nossonumero"_s);
            D.IDBoleto.LinhaDig = texto(u"linhaDigitavel"_s);
            D.IDBoleto.CodBarras = texto(u"codigoBarras"_s);
            D.TituloRet.DataLimitePagto = L.rCampo(tcDat, u"dataLimitePagamento"_s).toDate();
            R.CodRetorno = texto(u"code"_s);
            D.Excecao = texto(u"message"_s);
        } else if (!L.rExtrai(1, u"buscarBoletosResponse"_s).isEmpty() &&
                   !L.rExtrai(2, u"item"_s).isEmpty()) {
            D.ControleNegocial.OriRetorno = texto(u"idWeb"_s);
            D.TituloRet.Sacado.CNPJCPF = texto(u"cpfCnpj"_s);
            D.IDBoleto.NossoNum = texto(u"nossonumero"_s);
            D.TituloRet.NumeroDocumento = texto(u"documento"_s);
            D.TituloRet.Parcela = L.rCampo(tcInt, u"parcela"_s).toInt();
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices
