#include "collection/webservices/bradesco/BradescoAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QTimeZone>
#include <cmath>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Bradesco, TRetornoEnvio_Bradesco, {cobBradesco});

namespace {

const QString kSecaoBradesco = u"Bradesco"_s;

// Cents (or a rate times 100) as the API takes them: a whole number when there is no fraction.
TJson VezesCemBradesco(double valor) {
    const double v = valor * 100.0;
    const double inteiro = std::nearbyint(v);
    if (std::fabs(v - inteiro) < 1e-6) return qint64(inteiro);
    return v;
}

QString SemZerosBradesco(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u'0')
        ++i;
    return texto.mid(i);
}

QString SemAcentoBradesco(const QString& texto, int n) {
    return RemoverAcentos(texto).left(n);
}

// Interest keys; an empty CodigoMora first taken from CodigoMoraJuros.
void JurosBradesco(TJson& o, TVizeTitulo& t) {
    PreencherCodigoMora(t);
    const int dias = DiasEntre(t.DataMoraJuros, t.Vencimento());
    switch (InteiroOu(t.CodigoMora(), 0)) {
    case 0:
    case 3:
        o["ptxJuroVcto"] = 0;
        o["vdiaJuroMora"] = 0;
        o["qdiaInicJuro"] = 0;
        break;
    case 1:
        o["vdiaJuroMora"] = VezesCemBradesco(t.ValorMoraJuros);
        if (t.ValorMoraJuros > 0) o["qdiaInicJuro"] = dias;
        o["ptxJuroVcto"] = 0;
        break;
    case 2:
        o["ptxJuroVcto"] = VezesCemBradesco(t.ValorMoraJuros);
        o["qdiaInicJuro"] = t.ValorMoraJuros > 0 ? dias : 0;
        o["vdiaJuroMora"] = 0;
        break;
    default:
        break;
    }
}

// Fine keys: days counted from DataMulta, or from DataMoraJuros without one.
void MultaBradesco(TJson& o, const TVizeTitulo& t) {
    const QDate inicio = t.DataMulta.isValid() ? t.DataMulta : t.DataMoraJuros;
    if (t.PercentualMulta > 0 && t.MultaValorFixo) {
        o["pmultaAplicVcto"] = 0;
        o["vmultaAtrsoPgto"] = VezesCemBradesco(t.PercentualMulta);
        o["qdiaInicMulta"] = DiasEntre(inicio, t.Vencimento());
    } else if (t.PercentualMulta > 0) {
        o["pmultaAplicVcto"] = t.PercentualMulta;
        o["vmultaAtrsoPgto"] = 0;
        o["qdiaInicMulta"] = DiasEntre(inicio, t.Vencimento());
    } else {
        o["pmultaAplicVcto"] = 0;
        o["vmultaAtrsoPgto"] = 0;
        o["qdiaInicMulta"] = 0;
    }
}

// The three discount slots: percentage, value and date each.
void DescontosBradesco(TJson& o, const TVizeTitulo& t) {
    const struct {
        TVizeTipoDesconto tipo;
        double valor;
        const char *percentual, *nomeValor, *data;
    } vagas[] = {
        {t.TipoDesconto, t.ValorDesconto, "pdescBonifPgto01", "vdescBonifPgto01", "dlimDescBonif1"},
        {t.TipoDesconto2, t.ValorDesconto2, "pdescBonifPgto02", "vdescBonifPgto02", "dlimDescBonif2"},
        {t.TipoDesconto3, t.ValorDesconto3, "pdescBonifPgto03", "vdescBonifPgto03", "dlimDescBonif3"}};
    for (const auto& d : vagas) {
        const bool nenhum = d.tipo == tdNaoConcederDesconto;
        const bool fixo = d.tipo == tdValorFixoAteDataInformada;
        if (nenhum || fixo)
            o[d.percentual] = 0;
        else
            o[d.percentual] = d.valor;
        if (fixo)
            o[d.nomeValor] = d.valor;
        else
            o[d.nomeValor] = 0;
        json::Add(o, d.data, nenhum ? QString() : json::DataPontos(t.Vencimento()));
    }
}

} // namespace

int CodigoEspecieBradesco(const QString& especie) {
    static const QList<QPair<QString, int>> tabela = {
        {u"CH"_s, 1},   {u"DM"_s, 2},  {u"DMI"_s, 3},  {u"DS"_s, 4},   {u"DSI"_s, 5},  {u"DR"_s, 6},
        {u"LC"_s, 7},   {u"NCC"_s, 8}, {u"NCE"_s, 9},  {u"NCI"_s, 10}, {u"NCR"_s, 11}, {u"NP"_s, 12},
        {u"NPR"_s, 13}, {u"TM"_s, 14}, {u"TS"_s, 15},  {u"NS"_s, 16},  {u"RC"_s, 17},  {u"FAT"_s, 18},
        {u"ND"_s, 19},  {u"AP"_s, 20}, {u"ME"_s, 21},  {u"PC"_s, 22},  {u"DD"_s, 23},  {u"CCB"_s, 24},
        {u"FI"_s, 25},  {u"RD"_s, 26}, {u"DRI"_s, 27}, {u"EC"_s, 28},  {u"ECI"_s, 29}, {u"CC"_s, 31},
        {u"BDP"_s, 32}, {u"OUT"_s, 99}};
    for (const auto& [sigla, codigo] : tabela)
        if (sigla.compare(especie.trimmed(), Qt::CaseInsensitive) == 0) return codigo;
    return int(InteiroOu(especie, 0));
}

TBoletoW_Bradesco::TBoletoW_Bradesco(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"*/*"_s;
    FOAuth->Payload = true;
    FOAuth->SetContentType(u"application/x-www-form-urlencoded"_s);
    FOAuth->AuthorizationType = atJWT;
    // The assertion authenticates the client: no secret is asked for.
    FOAuth->ExigirClientSecret = false;
}

QString TBoletoW_Bradesco::Host() const {
    const TVizeWebService& ws = WebService();
    return HostServicoWS(ws, kSecaoBradesco, ws.Ambiente == tawsProducao ? tawsProducao : tawsHomologacao);
}

QString TBoletoW_Bradesco::GerarRemessa() {
    // An operation without an address is refused before the token is asked for.
    DefinirURL();
    CarregarCertificadoCliente();
    return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Bradesco::Enviar() {
    CarregarCertificadoCliente();
    return TBoletoWSREST::Enviar();
}

void TBoletoW_Bradesco::DefinirAuthorization() {
    FPAuthorization = u"%1: Bearer %2"_s.arg(u"Authorization"_s, GerarTokenAutenticacao());
}

void TBoletoW_Bradesco::DefinirContentType() {
    FPContentType = FOAuth->Token.isEmpty() ? u"application/x-www-form-urlencoded"_s : u"application/json"_s;
}

QString TBoletoW_Bradesco::GerarTokenAutenticacao() {
    FOAuth->Payload = true;
    FUnixTime = FBoletoWS->Relogio().Agora().toSecsSinceEpoch();
    const QString versao = WebService().Ambiente == tawsProducao ? u"1.1"_s : u"1.2"_s;
    const QString url = Host() + u"/auth/server/v%1/token"_s.arg(versao);
    FOAuth->SetURL(url);
    FOAuth->AuthorizationType = atJWT;
    FOAuth->SetGrantType(u"urn:ietf:params:oauth:grant-type:jwt-bearer"_s);
    TJson claims = TJson::object();
    json::Add(claims, "aud", url);
    json::Add(claims, "sub", FBoleto->Cedente().CedenteWS().ClientID.trimmed());
    claims["iat"] = FUnixTime - 3600;
    claims["exp"] = FUnixTime + 3600;
    claims["jti"] = FUnixTime * 1000;
    json::Add(claims, "ver", versao);
    FOAuth->ParamsOAuth = json::Compacto(claims);
    FOAuth->ClearHeaderParams();
    FOAuth->AddHeaderParam(u"Accept-Encoding"_s, u"gzip, deflate, br"_s);
    FOAuth->AddHeaderParam(u"Accept-Charset"_s, u"UTF-8"_s);
    FOAuth->AddHeaderParam(u"Accept"_s, u"*/*"_s);
    DoLog(u"Autenticando Token... "_s, logSimples);
    QString erro;
    try {
        if (FOAuth->GerarToken()) return FOAuth->Token;
        erro = FOAuth->ErroComunicacao;
    } catch (const qelt::Exception& e) {
        erro = FOAuth->ErroComunicacao.isEmpty() ? e.Message() : FOAuth->ErroComunicacao;
    }
    throw EVizeBoletoWSException(ClassName() + u"Erro ao gerar token de Autenticação: %1"_s.arg(erro));
}

void TBoletoW_Bradesco::DefinirURL() {
    const TOperacao operacao = WebService().Operacao;
    QString caminho;
    switch (operacao) {
    case tpInclui:
        caminho = u"/v1/boleto-hibrido/registrar-boleto"_s;
        break;
    case tpAltera: {
        const TVizeTipoOcorrencia tipo = FTitulo ? FTitulo->OcorrenciaOriginal.Tipo : toRemessaRegistrar;
        if (tipo == toRemessaBaixar)
            caminho = u"/v1/boleto/titulo-baixar"_s;
        else if (tipo == toRemessaAlterarVencimento)
            caminho = u"/v1/boleto/alterar-titulo"_s;
        else
            // The API names no address for the other changes: nothing goes to the bare host.
            throw EVizeBoletoWSException(
                ClassName() + u"Operação %1 nao Implementado para este Banco"_s.arg(
                                  OperacaoToStr(operacao) + u" ("_s +
                                  (FTitulo ? FTitulo->OcorrenciaOriginal.Descricao() : QString()) + u')'));
        break;
    }
    case tpBaixa:
        caminho = u"/v1/boleto/titulo-baixar"_s;
        break;
    case tpConsultaDetalhe:
        caminho = u"/v1/boleto/titulo-consultar"_s;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
    FPURL = Host() + caminho;
}

QString TBoletoW_Bradesco::TextoAssinatura(const QString& nonce, const QString& timestamp) const {
    QString caminho = FPURL;
    const QString host = Host();
    if (!host.isEmpty()) caminho.remove(host, Qt::CaseInsensitive);
    const QStringList itens = {MetodoHTTPToStr(FMetodoHTTP),
                               caminho,
                               QString(),
                               FPDadosMsg,
                               FOAuth->Token,
                               nonce,
                               timestamp,
                               u"SHA256"_s};
    QStringList aparados;
    for (const QString& i : itens)
        aparados << i.trimmed();
    return aparados.join(u'\n');
}

void TBoletoW_Bradesco::GerarHeader() {
    if (FOAuth->Token.isEmpty()) GerarTokenAutenticacao();
    const QDateTime instante = QDateTime::fromSecsSinceEpoch(FUnixTime).toLocalTime();
    const int deslocamento = instante.offsetFromUtc();
    const QString timestamp = instante.toString(u"yyyy-MM-ddTHH:mm:ss"_s) + (deslocamento < 0 ? u'-' : u'+') +
                              QTime(0, 0).addSecs(qAbs(deslocamento)).toString(u"HH:mm"_s);
    const QString nonce = QString::number(FUnixTime * 1000);
    ClearHeaderParams();
    DefinirContentType();
    if (FPDadosMsg.isEmpty()) return;
    const QString arquivoChave = WebService().ArquivoKEY;
    QFile arquivo(arquivoChave);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EVizeBoletoWSException(ClassName() +
                                     u" Arquivo da chave privada não encontrado: %1"_s.arg(arquivoChave));
    const QString assinatura = AssinarRS256(TextoAssinatura(nonce, timestamp).toUtf8(), arquivo.readAll());
    const TVizeCedente& cedente = FBoleto->Cedente();
    AddHeaderParam(u"X-Brad-Signature"_s, assinatura);
    AddHeaderParam(u"X-Brad-Nonce"_s, nonce);
    AddHeaderParam(u"X-Brad-Timestamp"_s, timestamp);
    AddHeaderParam(u"X-Brad-Algorithm"_s, u"SHA256"_s);
    AddHeaderParam(u"acess-token"_s, cedente.CedenteWS().ClientID);
    AddHeaderParam(u"cpf-cnpj"_s, OnlyNumber(cedente.CNPJCPF()));
}

void TBoletoW_Bradesco::GerarDados() {
    if (FBoleto) DefinirURL();
    const TOperacao operacao = WebService().Operacao;
    TJson corpo;
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo) corpo = CorpoInclusao();
        break;
    case tpAltera:
        FMetodoHTTP = htPATCH;
        if (FTitulo) corpo = CorpoAlteracao();
        break;
    case tpBaixa:
        FMetodoHTTP = htPOST;
        if (FTitulo) {
            corpo = CorpoIdentificacao();
            json::Add(corpo, "codigoBaixa", u"57"_s);
        }
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htPOST;
        if (FTitulo) {
            corpo = CorpoIdentificacao();
            corpo["status"] = 0;
        }
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
    FPDadosMsg = corpo.is_null() ? QString() : json::Compacto(corpo);
    GerarHeader();
}

QString TBoletoW_Bradesco::AgenciaContaFormatada(int largura) const {
    const QString agencia = FBoleto->Cedente().Agencia();
    const QString conta = SemZerosBradesco(FBoleto->Cedente().Conta());
    const int zeros = qMax(0, largura - int(agencia.size()) - int(conta.size()));
    return agencia + QString(zeros, u'0') + conta;
}

int TBoletoW_Bradesco::EspecieDocumento() const {
    return FTitulo ? CodigoEspecieBradesco(FTitulo->EspecieDoc) : 0;
}

TJson TBoletoW_Bradesco::CorpoIdentificacao() const {
    const QString doc = OnlyNumber(FBoleto->Cedente().CNPJCPF());
    TJson o = TJson::object();
    TJson cpfCnpj = TJson::object();
    json::Add(cpfCnpj, "cpfCnpj", doc.mid(0, 8));
    json::Add(cpfCnpj, "filial", doc.mid(8, 4));
    json::Add(cpfCnpj, "controle", doc.mid(12, 2));
    o["cpfCnpj"] = cpfCnpj;
    json::Add(o, "produto", SemZerosBradesco(FTitulo->Carteira()));
    json::Add(o, "negociacao", AgenciaContaFormatada(11));
    json::Add(o, "nossoNumero", OnlyNumber(FTitulo->NossoNumero()));
    json::Add(o, "sequencia", u"0"_s);
    return o;
}

TJson TBoletoW_Bradesco::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    const QString doc = OnlyNumber(cedente.CNPJCPF());
    const QString nosso = OnlyNumber(t.NossoNumero());
    TJson o = TJson::object();
    auto zero = [&o](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            o[n] = 0;
    };
    auto vazio = [&o](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            o[n] = "";
    };
    o["registrarTitulo"] = 1;
    json::Add(o, "codUsuario", u"APISERVIC"_s);
    json::Add(o, "nroCpfCnpjBenef", doc.mid(0, 8));
    json::Add(o, "filCpfCnpjBenef", doc.mid(8, 4));
    json::Add(o, "digCpfCnpjBenef", cedente.TipoInscricao() == pJuridica ? doc.mid(12, 2) : doc.mid(9, 2));
    o["tipoAcesso"] = 2;
    zero({"cpssoaJuridContr", "ctpoContrNegoc", "nseqContrNegoc"});
    json::Add(o, "cidtfdProdCobr", SemZerosBradesco(t.Carteira()));
    json::Add(o, "cnegocCobr", AgenciaContaFormatada(18));
    o["codigoBanco"] = 237;
    vazio({"filler"});
    zero({"eNseqContrNegoc"});
    o["tipoRegistro"] = 1;
    zero({"cprodtServcOper"});
    json::Add(o, "ctitloCobrCdent", nosso);
    QString cliente = t.NumeroDocumento;
    if (cliente.isEmpty()) cliente = t.SeuNumero;
    if (cliente.isEmpty()) cliente = nosso;
    json::Add(o, "ctitloCliCdent", cliente.trimmed());
    json::Add(o, "demisTitloCobr", json::DataPontos(t.DataDocumento));
    json::Add(o, "dvctoTitloCobr", json::DataPontos(t.Vencimento()));
    zero({"cidtfdTpoVcto"});
    json::Add(o, "cindcdEconmMoeda", u"00006"_s);
    o["vnmnalTitloCobr"] = VezesCemBradesco(t.ValorDocumento());
    zero({"qmoedaNegocTitlo"});
    o["cespceTitloCobr"] = EspecieDocumento();
    json::Add(o, "cindcdAceitSacdo", u"N"_s);
    zero({"ctpoProteTitlo", "ctpoPrzProte", "ctpoProteDecurs", "ctpoPrzDecurs", "cctrlPartcTitlo"});
    o["cformaEmisPplta"] = 2;
    json::Add(o, "cindcdPgtoParcial", u"N"_s);
    zero({"qtdePgtoParcial"});
    vazio({"filler1"});

    JurosBradesco(o, t);
    MultaBradesco(o, t);
    DescontosBradesco(o, t);
    o["ctpoPrzCobr"] = 1;
    zero({"pdescBonifPgto", "vdescBonifPgto"});
    vazio({"dlimBonifPgto"});
    zero({"vabtmtTitloCobr", "viofPgtoTitlo"});
    vazio({"filler2"});

    const TVizeSacado& s = t.Sacado;
    const QString cep = OnlyNumber(s.CEP);
    json::Add(o, "isacdoTitloCobr", SemAcentoBradesco(s.NomeSacado, 70));
    json::Add(o, "elogdrSacdoTitlo", SemAcentoBradesco(s.Logradouro, 40));
    json::Add(o, "enroLogdrSacdo", s.Numero);
    json::Add(o, "ecomplLogdrSacdo", SemAcentoBradesco(s.Complemento, 15));
    json::Add(o, "ccepSacdoTitlo", cep.mid(0, 5));
    json::Add(o, "ccomplCepSacdo", cep.mid(5, 8));
    json::Add(o, "ebairoLogdrSacdo", SemAcentoBradesco(s.Bairro, 40));
    json::Add(o, "imunSacdoTitlo", SemAcentoBradesco(s.Cidade, 30));
    json::Add(o, "csglUfSacdo", SemAcentoBradesco(s.UF, 2));
    json::Add(o, "indCpfCnpjSacdo", s.Pessoa == pJuridica ? u"2"_s : u"1"_s);
    json::Add(o, "nroCpfCnpjSacdo", OnlyNumber(s.CNPJCPF));
    json::Add(o, "renderEletrSacdo", s.Email.left(70));
    json::Add(o, "cdddFoneSacdo", OnlyNumber(s.Fone).left(3));
    json::Add(o, "cfoneSacdoTitlo", OnlyNumber(s.Fone).left(11));
    zero({"bancoDeb", "agenciaDeb", "agenciaDebDv", "contaDeb", "bancoCentProt", "agenciaDvCentPr"});

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    json::Add(o, "isacdrAvalsTitlo", SemAcentoBradesco(a.NomeAvalista, 40));
    json::Add(o, "nroCpfCnpjSacdr", OnlyNumber(a.CNPJCPF).left(14));
    json::Add(o, "ccepSacdrTitlo", a.CEP.mid(0, 5));
    json::Add(o, "ccomplCepSacdr", a.CEP.mid(5, 8));
    json::Add(o, "elogdrSacdrAvals", SemAcentoBradesco(a.Logradouro, 10));
    json::Add(o, "enroLogdrSacdr", a.Numero);
    json::Add(o, "ecomplLogdrSacdr", SemAcentoBradesco(a.Complemento, 15));
    json::Add(o, "ebairoLogdrSacdr", SemAcentoBradesco(a.Bairro, 40));
    json::Add(o, "imunSacdrAvals", SemAcentoBradesco(a.Cidade, 40));
    json::Add(o, "csglUfSacdr", SemAcentoBradesco(a.UF, 2));
    json::Add(o, "indCpfCnpjSacdr", a.Pessoa == pJuridica ? u"2"_s : u"1"_s);
    json::Add(o, "renderEletrSacdr", a.Email.left(70));
    json::Add(o, "cdddFoneSacdr", OnlyNumber(a.Fone).left(3));
    json::Add(o, "cfoneSacdrTitlo", OnlyNumber(a.Fone).left(11));

    vazio({"filler3"});
    o["fase"] = 1;
    json::Add(o, "cindcdCobrMisto", u"S"_s);
    vazio({"ialiasAdsaoCta", "iconcPgtoSpi", "caliasAdsaoCta", "ilinkGeracQrcd", "wqrcdPdraoMercd",
           "validadeAposVencimento", "filler4"});
    return o;
}

TJson TBoletoW_Bradesco::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    const QString nosso = OnlyNumber(FBoleto->Banco().MontarCampoNossoNumero(&t));
    TJson o = TJson::object();
    json::Add(o, "numeroContrato", cedente.CodigoCedente);
    json::Add(o, "modalidade", cedente.Modalidade);
    json::Add(o, "nossoNumero", nosso);
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaBaixar: {
        QString seu = t.SeuNumero;
        if (seu.isEmpty()) seu = t.NumeroDocumento;
        if (seu.isEmpty()) seu = nosso;
        json::Add(o, "seuNumero", seu);
        break;
    }
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
        DescontosBradesco(o, t);
        break;
    case toRemessaAlterarVencimento:
        if (t.Vencimento().isValid()) json::Add(o, "dataVencimento", json::DataPontos(t.Vencimento()));
        break;
    case toRemessaProtestar:
        FMetodoHTTP = htPOST;
        break;
    case toRemessaSustarProtesto:
        FMetodoHTTP = htDELETE;
        break;
    case toRemessaCobrarJurosMora:
        JurosBradesco(o, t);
        break;
    case toRemessaAlterarMulta:
        MultaBradesco(o, t);
        break;
    case toRemessaAlterarValorAbatimento:
        if (t.Vencimento().isValid()) o["valorAbatimento"] = t.ValorAbatimento;
        break;
    case toRemessaAlterarEspecieTitulo:
        if (t.Vencimento().isValid()) o["especieDocumento"] = EspecieDocumento();
        break;
    default:
        break;
    }
    TJson lista = TJson::array();
    lista.push_back(o);
    return lista;
}

} // namespace qelt::collection::webservices
