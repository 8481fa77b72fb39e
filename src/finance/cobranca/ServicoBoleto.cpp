/*
 * Carries an instalment from the database into the boleto component and back out as a registration
 * reply, a PDF and a manager row. CarregarParametrosBoleto prepares the component and IncluiBoleto
 * appends titles to its list; RegistraBoleto, GerarBoleto and GravarNoGerenciadorBoleto then work
 * on that list, which the caller's TVizeBoleto holds between calls. The last two take the first
 * title, so a list left over from an earlier job has to be emptied with ZerarListaBoleto first.
 * Settings are read from BOLETO_PARAMETROS again on each load and each added title, and failures
 * leave as exceptions.
 */
#include "finance/cobranca/ServicoBoleto.h"

#include "platform/os/GravacaoArquivo.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoConversao.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/RegistroBoleto.h"
#include "collection/Titulo.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::finance::cobranca {

using namespace Qt::Literals::StringLiterals;
using collection::TVizeBoleto;
using collection::TVizeBoletoRetornoWS;
using collection::TVizeTitulo;

namespace {

// The layout names in the component's order: a name's position is the layout.
const char* const kNomesLayoutBoleto[] = {"lPadrao",     "lCarne",          "lFatura",      "lPadraoEntrega",
                                          "lReciboTopo", "lPadraoEntrega2", "lFaturaDetal", "lTermica80mm",
                                          "lPadraoPIX",  "lPrestaServicos", "lCarneA5"};

// An invalid date gives empty text, so its key still appears in the reply file with nothing after
// the equals sign.
QString DataBoletoTexto(const QDate& d) {
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// Amounts as the reply file has always shown them: no grouping, decimal comma, no
// trailing zeros.
QString ValorBoletoTexto(double v) {
    // Four decimals are written first and the zeros cut after: 1234.5 goes "1234.5000", "1234.5",
    // "1234,5".
    QString s = QString::number(v, 'f', 4);
    // The decimal point stops this loop, so zeros of the whole part survive: 100 becomes "100."
    // here and "100" after the next step.
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s.replace(u'.', u',');
}

// A date typed in the local short format; empty for none.
QDate DataCurtaBoleto(const QString& texto, const QString& campo) {
    // Blank text means no date and gives an invalid QDate, which BindDataBoleto later stores as
    // null. Text that is present but unreadable raises instead, with the field's name in the
    // message.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // Four-digit years are tried before the two-digit form, and the first format that yields a
    // real calendar date wins. 31/02/2025 fits none of them and ends in the exception.
    for (const QString& formato : {u"dd/MM/yyyy"_s, u"d/M/yyyy"_s, u"dd/MM/yy"_s}) {
        QDate d = QDate::fromString(t, formato);
        if (d.isValid()) {
            // Qt reads a two-digit year as 19yy. Years before 1950 move up a century, so 05/03/26
            // becomes 2026 while 05/03/75 stays 1975. The test on the format keeps a year typed in
            // full, such as 1940, as it was typed.
            if (formato == u"dd/MM/yy" && d.year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    throw Exception(u"'%1' não é uma data válida (%2)."_s.arg(t, campo));
}

// Pads on the left to two characters: "5" becomes "05" and empty text becomes "00". Longer text
// passes uncut, since rightJustified does not truncate by default.
QString InstrucaoBoleto(const QString& texto) {
    return texto.trimmed().rightJustified(2, u'0');
}

// Text from outside that becomes part of a file name: no folder parts.
QString NomeArquivoSeguroBoleto(const QString& texto) {
    // Covers both slashes, the other characters Windows refuses in a file name, and control
    // characters. A document number such as 12/34 becomes 12_34 instead of naming a subfolder.
    static const QRegularExpression proibidos(uR"([/\\:*?"<>|\x00-\x1f])"_s);
    QString s = texto.trimmed();
    s.replace(proibidos, u"_"_s);
    // These two names hold no forbidden character, yet they mean the current and the parent
    // folder, so they are replaced whole.
    if (s == u"." || s == u"..") s = u"_"_s;
    return s;
}

// Sets a date parameter, or a null that still carries the date type when there is no date. The
// parameter is overwritten in both branches, so no value from an earlier use of the query remains.
void BindDataBoleto(data::TQuery& q, const QString& nome, const QDate& d) {
    data::TParam& p = q.ParamByName(nome);
    if (d.isValid()) {
        p.SetAsDate(d);
    } else {
        p.DataType = QMetaType::fromType<QDate>();
        p.Value = QVariant();
    }
}

// The reference points into the component's list and holds only while that title stays there;
// clearing the list or deleting the title ends it. An empty list raises here, before the callers
// have created a folder or opened a transaction.
TVizeTitulo& PrimeiroTituloBoleto(TVizeBoleto& boleto) {
    if (boleto.ListadeBoletos().Count() == 0) throw collection::EVizeBoleto(u"Lista de Boletos está vazia"_s);
    return *boleto.ListadeBoletos()[0];
}

} // namespace

// The index in kNomesLayoutBoleto is cast straight to the enum, so the array must keep the enum's
// order: "lcarne" matches position 1 and gives the layout of value 1. A new layout needs its name
// at the matching position, and the error text picks it up from the same array.
collection::TVizeBolLayOut LayoutBoletoPorNome(const QString& nome) {
    const QString n = nome.trimmed();
    for (int i = 0; i < int(std::size(kNomesLayoutBoleto)); ++i)
        if (n.compare(QLatin1StringView(kNomesLayoutBoleto[i]), Qt::CaseInsensitive) == 0)
            return collection::TVizeBolLayOut(i);
    // Blank text matched no name above, so it gets its own message: the setting is absent, not
    // misspelt.
    if (n.isEmpty())
        throw Exception(u"Layout de boleto não informado nos parâmetros de boleto da empresa."_s);
    QStringList nomes;
    for (const char* c : kNomesLayoutBoleto)
        nomes << QString::fromLatin1(c);
    throw Exception(
        u"Layout de boleto \"%1\" inválido nos parâmetros de boleto da empresa. Use um destes: %2."_s.arg(
            n, nomes.join(u", "_s)));
}

// One company's row of BOLETO_PARAMETROS as text. The members stay empty when the company has no
// row, and an empty Layout is what LayoutBoletoPorNome turns into an error.
struct TServicoBoleto::TParametros {
    QString Layout, EspecieDocto, Aceite, Carteira, LocalPagamento, VersoFatura, ClientId, ClientSecret,
        KeyUser, IndicadorPix;
};

// Both names are starting values in public fields. The paths below are built from them at each
// call, so a caller that changes PastaPrograma or NomePrograma moves the later files with no
// further step.
TServicoBoleto::TServicoBoleto(core::TSessao sessao)
    : PastaPrograma(os::ProgramFolder()), NomePrograma(QFileInfo(os::ProgramExeName()).completeBaseName()),
      sessao_(std::move(sessao)) {}

QString TServicoBoleto::PastaBoleto() const {
    return QDir(PastaPrograma).filePath(u"Boleto"_s);
}

QString TServicoBoleto::ArquivoRetornoRegistro() const {
    return QDir(PastaBoleto()).filePath(u"RetornoRegistro.txt"_s);
}

// With NomePrograma "Loja" this is Loja_Boleto.ini, directly in the program folder and not in
// Boleto/.
QString TServicoBoleto::ArquivoIni() const {
    return QDir(PastaPrograma).filePath(NomePrograma + u"_Boleto.ini"_s);
}

TServicoBoleto::TParametros TServicoBoleto::LerParametros() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(u"SELECT LAYOUT, ESPECIE_DOCTO, ACEITE, CARTEIRA, MS_LOCAL_PAGAMENTO, IMP_VERSO_FATURA, "
             u"WEBSERVICE_CLIENT_ID, WEBSERVICE_CLIENT_SECRET, WEBSERVICE_KEY_USER, WEBSERVICE_INDICADOR_PIX "
             u"FROM BOLETO_PARAMETROS WHERE FK_EMPRESA = :EMPRESA"_s);
    q.ParamByName(u"EMPRESA"_s).SetAsInteger(sessao_.Empresa);
    q.Open();
    TParametros p;
    // A company without settings is not an error at this point; the callers find out when they
    // look up the empty layout name.
    if (q.IsEmpty()) return p;
    auto t = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    p.Layout = t("LAYOUT");
    p.EspecieDocto = t("ESPECIE_DOCTO");
    p.Aceite = t("ACEITE");
    p.Carteira = t("CARTEIRA");
    p.LocalPagamento = t("MS_LOCAL_PAGAMENTO");
    p.VersoFatura = t("IMP_VERSO_FATURA");
    p.ClientId = t("WEBSERVICE_CLIENT_ID");
    // The secret passes through LeSegredo when one is set. From here on p.ClientSecret is what
    // goes to the web service, so it should not be logged or shown.
    p.ClientSecret = LeSegredo ? LeSegredo(t("WEBSERVICE_CLIENT_SECRET")) : t("WEBSERVICE_CLIENT_SECRET");
    p.KeyUser = t("WEBSERVICE_KEY_USER");
    p.IndicadorPix = t("WEBSERVICE_INDICADOR_PIX");
    return p;
}

// IncluiBoleto appends, so without this a second job would still have the first job's title at
// position 0, and the PDF's name and the manager row would come from it.
void TServicoBoleto::ZerarListaBoleto(TVizeBoleto& boleto) {
    boleto.ListadeBoletos().Clear();
}

// The ini file goes in first and the database after it, so for the fields set here the company's
// rows win over the ini. Reversing the two would let the file overwrite them. A missing ini is
// skipped.
void TServicoBoleto::CarregarParametrosBoleto(TVizeBoleto& boleto) {
    if (QFileInfo::exists(ArquivoIni())) boleto.LerConfiguracao(ArquivoIni());
    const TParametros p = LerParametros();
    collection::TVizeBoletoFCClass* printout = boleto.VIZeBoletoFC();
    // Looked up even when no printout component is attached, so a wrong layout name raises in
    // either case, before the issuer's data is touched.
    const collection::TVizeBolLayOut layout = LayoutBoletoPorNome(p.Layout);
    if (printout) {
        printout->LayOut = layout;
        printout->SoftwareHouse = u"BrunavexERP"_s;
    }

    data::TQuery e(&sessao_.Banco());
    e.SetSQL(
        u"SELECT FANTASIA, CNPJ, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE FROM EMPRESA WHERE CODIGO = :EMPRESA"_s);
    e.ParamByName(u"EMPRESA"_s).SetAsInteger(sessao_.Empresa);
    e.Open();
    if (e.IsEmpty()) throw Exception(u"Empresa %1 não encontrada."_s.arg(sessao_.Empresa));
    collection::TVizeCedente& c = boleto.Cedente();
    c.Bairro = e.FieldByName(u"BAIRRO"_s).AsString();
    c.CEP = e.FieldByName(u"CEP"_s).AsString();
    c.Cidade = e.FieldByName(u"CIDADE"_s).AsString();
    c.SetCNPJCPF(e.FieldByName(u"CNPJ"_s).AsString());
    c.FantasiaCedente = e.FieldByName(u"FANTASIA"_s).AsString();
    // FANTASIA fills both the trade name and the name; the query does not read a separate legal
    // name.
    c.Nome = e.FieldByName(u"FANTASIA"_s).AsString();
    c.NumeroRes = e.FieldByName(u"NUMERO"_s).AsString();
    c.Telefone = e.FieldByName(u"FONE"_s).AsString();
    c.UF = e.FieldByName(u"UF"_s).AsString();

    boleto.Configuracoes().Arquivos().PathGravarRegistro = QDir(PastaBoleto()).filePath(u"Logs"_s);

    collection::TVizeCedenteWS& ws = c.CedenteWS();
    // Only an exact "S" turns this on; null, empty or lower-case text leaves it off.
    ws.IndicadorPix = p.IndicadorPix == u"S";
    ws.ClientID = p.ClientId;
    ws.ClientSecret = p.ClientSecret;
    ws.KeyUser = p.KeyUser;
}

// Works in three stages: what can be refused early (payer, layout, dates) is checked first, then
// the title is created and filled, then the bank's code computes the bar code and nosso número
// from it. A failure in the later stages removes the title again, so the list grows by one
// complete title or not at all.
bool TServicoBoleto::IncluiBoleto(TVizeBoleto& boleto, int iCodCliente, const QDate& dtVencimento,
                                  const QString& NumDocumento, double rValor, double rVlrJuros,
                                  double rVlrDesconto, double rVlrAbatimento, double rPercMulta,
                                  const QString& dtJuros, const QString& dtDesconto,
                                  const QString& dtAbatimento, const QString& dtProtesto,
                                  const QString& sInstrucao01, const QString& sInstrucao02,
                                  const QDate& dtEmissao, QString& CodBarras) {
    data::TQuery pessoa(&sessao_.Banco());
    pessoa.SetSQL(u"SELECT RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, UF, CEP FROM PESSOA "
                  u"WHERE CODIGO = :CODIGO"_s);
    pessoa.ParamByName(u"CODIGO"_s).SetAsInteger(iCodCliente);
    pessoa.Open();
    if (pessoa.IsEmpty()) return false;

    const TParametros p = LerParametros();
    // The result is dropped on purpose: the call is here for its exception, which stops a company
    // with a bad layout before a title is created.
    LayoutBoletoPorNome(p.Layout);
    // Parsed before the title exists, so a bad date leaves the list as it was.
    const QDate juros = DataCurtaBoleto(dtJuros, u"juros"_s);
    const QDate desconto = DataCurtaBoleto(dtDesconto, u"desconto"_s);
    const QDate abatimento = DataCurtaBoleto(dtAbatimento, u"abatimento"_s);
    const QDate protesto = DataCurtaBoleto(dtProtesto, u"protesto"_s);

    auto& lista = boleto.ListadeBoletos();
    // The length before the title is added marks how far the cleanup in the catch block has to go
    // back.
    const qsizetype antes = lista.Count();
    try {
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SetVencimento(dtVencimento);
        t.DataDocumento = dtEmissao;
        t.NumeroDocumento = NumDocumento;
        t.EspecieDoc = p.EspecieDocto;
        // ACEITE is compared with the whole word "SIM", unlike the one-letter flags elsewhere in
        // the same row. Other text, empty included, counts as no.
        t.Aceite = p.Aceite == u"SIM" ? collection::atSim : collection::atNao;
        t.DataProcessamento = sessao_.AgoraLocal();
        t.SetCarteira(p.Carteira);
        t.SetValorDocumento(rValor);
        t.Sacado.NomeSacado = pessoa.FieldByName(u"RAZAO"_s).AsString();
        // The register may hold the document and the CEP with punctuation, so they are reduced to
        // digits here. GerarBoleto later uses this document in the PDF's name.
        t.Sacado.CNPJCPF = collection::OnlyNumber(pessoa.FieldByName(u"CNPJ"_s).AsString());
        t.Sacado.Logradouro = pessoa.FieldByName(u"ENDERECO"_s).AsString();
        t.Sacado.Numero = pessoa.FieldByName(u"NUMERO"_s).AsString();
        t.Sacado.Bairro = pessoa.FieldByName(u"BAIRRO"_s).AsString();
        t.Sacado.Cidade = pessoa.FieldByName(u"MUNICIPIO"_s).AsString();
        t.Sacado.UF = pessoa.FieldByName(u"UF"_s).AsString();
        t.Sacado.CEP = collection::OnlyNumber(pessoa.FieldByName(u"CEP"_s).AsString());
        t.ValorAbatimento = rVlrAbatimento;
        t.LocalPagamento = p.LocalPagamento;
        t.ValorMoraJuros = rVlrJuros;
        t.ValorDesconto = rVlrDesconto;
        t.DataMoraJuros = juros;
        t.DataDesconto = desconto;
        t.DataAbatimento = abatimento;
        t.SetDataProtesto(protesto);
        t.PercentualMulta = rPercMulta;
        t.CodigoMoraJuros = collection::cjIsento;
        t.OcorrenciaOriginal.Tipo = collection::toRemessaRegistrar;
        t.Instrucao1 = InstrucaoBoleto(sInstrucao01);
        t.Instrucao2 = InstrucaoBoleto(sInstrucao02);
        t.QtdePagamentoParcial = 1;
        t.TipoPagamento = collection::tpNao_Aceita_Valor_Divergente;
        t.ValorMinPagamento = 0;
        t.ValorMaxPagamento = 0;
        t.PercentualMinPagamento = 0;
        t.PercentualMaxPagamento = 0;

        // Computed after the fields above because the component gets the title itself and reads
        // from it; a field that enters the bar code must be set before this line.
        CodBarras = boleto.Banco().MontarCodigoBarras(&t);
        t.SetNossoNumero(boleto.Banco().MontarCampoNossoNumero(&t));

        // The logo is a nicety: a boleto goes out without it.
        try {
            data::TQuery logo(&sessao_.Banco());
            logo.SetSQL(u"SELECT LOGOMARCA FROM EMPRESA WHERE CODIGO = :EMPRESA"_s);
            logo.ParamByName(u"EMPRESA"_s).SetAsInteger(sessao_.Empresa);
            logo.Open();
            const QByteArray imagem =
                logo.IsEmpty() ? QByteArray() : logo.FieldByName(u"LOGOMARCA"_s).AsBytes();
            if (!imagem.isEmpty()) {
                // One fixed file serves all titles, rewritten from the database each time.
                // ArquivoLogoEmp is set only after the write succeeded, so a failed write leaves
                // the title without a logo path.
                const QString arquivo = QDir(PastaPrograma).filePath(u"vize_logo.jpg"_s);
                os::GravarArquivo(arquivo, imagem);
                t.ArquivoLogoEmp = arquivo;
            }
        } catch (const std::exception&) {
        }
        t.Verso = p.VersoFatura == u"S";
    } catch (...) {
        // A title half filled would go out with the next registration.
        while (lista.Count() > antes)
            lista.Delete(lista.Count() - 1);
        // Passes the original error on unchanged, once the list is back to its earlier length.
        throw;
    }
    return true;
}

// Keys such as Versao, Valor and Cod_Retorno occur in more than one block, so a reader must follow
// the block names (HEADER, DADOS, COMPROVANTE and so on) to tell them apart. The order of the
// lines is therefore part of the format.
QStringList LinhasRetornoRegistro(const TVizeBoletoRetornoWS& r) {
    QStringList l;
    l << u"Cod_Retorno="_s + r.CodRetorno << u"Msg_Retorno="_s + r.MsgRetorno
      << u"Ori_Retorno="_s + r.OriRetorno << u"HTTP_Result="_s + QString::number(r.HTTPResultCode)
      << u"JSON="_s + r.JSON;
    // One block per rejection, numbered from zero: the first is [Rejeicao0]. With no rejections
    // HEADER follows directly.
    for (qsizetype k = 0; k < r.ListaRejeicao().Count(); ++k) {
        const auto& j = *r.ListaRejeicao()[k];
        l << u"[Rejeicao%1]"_s.arg(k) << u"Campo="_s + j.Campo << u"Codigo="_s + j.Codigo
          << u"Versao="_s + j.Versao << u"Mensagem="_s + j.Mensagem << u"Ocorrencia="_s + j.Ocorrencia
          << u"Valor="_s + j.Valor;
    }
    const auto& h = r.Header;
    l << u"HEADER"_s << u"Versao="_s + h.Versao << u"Autenticacao="_s + h.Autenticacao
      << u"Usuario_Servico="_s + h.Usuario_Servico << u"Usuario="_s + h.Usuario
      << u"Operacao="_s + collection::OperacaoToStr(h.Operacao) << u"Indice="_s + QString::number(h.Indice)
      << u"Sistema_Origem="_s + h.Sistema_Origem << u"Agencia="_s + h.Agencia()
      << u"ID_Origem="_s + h.Id_Origem
      << u"Data_Hora="_s +
             (h.Data_Hora.isValid() ? h.Data_Hora.toString(u"dd/MM/yyyy hh:mm:ss"_s) : QString())
      << u"ID_Processo="_s + h.Id_Processo;
    const auto& d = r.DadosRet;
    l << u"DADOS"_s << u"Excessao="_s + d.Excecao << u"CONTROLE_NEGOCIAL"_s
      << u"Origem_Retorno="_s + d.ControleNegocial.OriRetorno << u"NSU="_s + d.ControleNegocial.NSU
      << u"Cod_Retorno="_s + d.ControleNegocial.CodRetorno << u"Msg_Retorno="_s + d.ControleNegocial.Retorno
      << u"COMPROVANTE"_s << u"Data="_s + DataBoletoTexto(d.Comprovante.Data)
      << u"Hora="_s + d.Comprovante.Hora << u"ID_BOLETO"_s << u"Codigo_Barras="_s + d.IDBoleto.CodBarras
      << u"Linha_Digitavel="_s + d.IDBoleto.LinhaDig << u"Nosso_Numero="_s + d.IDBoleto.NossoNum
      << u"URL="_s + d.IDBoleto.URL << u"CONSULTA_BOLETO"_s
      << u"Numero_Documento="_s + d.TituloRet.NumeroDocumento
      << u"Data_Vencimento="_s + DataBoletoTexto(d.TituloRet.Vencimento)
      << u"Valor="_s + ValorBoletoTexto(d.TituloRet.ValorDocumento);
    const auto& t = d.TituloRet;
    // The bank's copy of the title is written only when it came with a bar code; otherwise the
    // TITULO_RETORNO block is left out entirely instead of appearing with empty keys.
    if (!t.CodBarras.isEmpty()) {
        // Multi-line texts stay on their key's line.
        l << u"TITULO_RETORNO"_s << u"vencimento_titulo="_s + DataBoletoTexto(t.Vencimento)
          << u"tipo_carteira_titulo="_s + t.Carteira << u"nosso_numero="_s + t.NossoNumero
          << u"seu_numero="_s + t.SeuNumero << u"especie="_s + t.EspecieDoc
          << u"codigo_barras="_s + t.CodBarras << u"numero_linha_digitavel="_s + t.LinhaDig
          << u"local_pagamento="_s + t.Mensagem.join(u' ')
          << u"data_processamento="_s + DataBoletoTexto(t.DataProcessamento)
          << u"data_emissao="_s + DataBoletoTexto(t.DataDocumento) << u"uso_banco="_s + t.UsoBanco
          << u"valor_titulo="_s + ValorBoletoTexto(t.ValorDocumento)
          << u"valor_desconto="_s + ValorBoletoTexto(t.ValorDesconto)
          << u"valor_outra_deducao="_s + ValorBoletoTexto(t.ValorDespesaCobranca)
          << u"valor_juro_multa="_s + ValorBoletoTexto(t.ValorMoraJuros)
          << u"valor_outro_acrescimo="_s + ValorBoletoTexto(t.ValorOutrosCreditos)
          << u"valor_total_cobrado="_s + ValorBoletoTexto(t.ValorPago)
          << u"texto_informacao_cliente_beneficiario="_s + t.Informativo.join(u' ');
    }
    return l;
}

// Walks titles and verdicts side by side, gathers the reply lines of each title and the reasons of
// the refused ones, writes the file, and only then raises. An exception for refused titles does
// not mean that nothing was registered: with three titles and one refusal, the other two are
// registered at the bank.
bool TServicoBoleto::RegistraBoleto(TVizeBoleto& boleto) {
    if (boleto.ListadeBoletos().Count() == 0) throw ECobranca(u"Nenhum título a registrar."_s);
    const QList<collection::TRegistroTitulo> veredictos = collection::RegistrarTitulos(boleto);
    TListadeBoletos& titulos = boleto.ListadeBoletos();
    QStringList linhas, motivos;
    // Verdict i belongs to title i, and the double bound keeps the index inside the shorter of the
    // two lists.
    for (int i = 0; i < titulos.Count() && i < veredictos.size(); ++i) {
        const collection::TRegistroTitulo& v = veredictos[i];
        linhas << LinhasRetornoRegistro(std::as_const(*titulos[i]).RetornoWeb());
        if (v.desfecho == collection::TDesfechoRegistro::Recuperado)
            linhas << u"[Registro]"_s << u"Situacao=registrado (achado pela consulta ao banco)"_s;
        // A registered title is done here; the reason lines below belong to the others.
        if (v.Registrado()) continue;
        linhas << u"[Registro]"_s << u"Situacao=não registrado"_s << u"Motivo="_s + v.motivo;
        motivos << u"Título %1: %2"_s.arg(titulos[i]->NumeroDocumento, v.motivo);
    }
    if (!linhas.isEmpty()) {
        QByteArray bytes;
        for (const QString& linha : linhas)
            bytes += linha.toUtf8() + "\r\n";
        // Written before the exception below, so the bank's answers are on disk when registration
        // fails. The name is fixed and the text is UTF-8 with CRLF after each line.
        os::GravarArquivo(ArquivoRetornoRegistro(), bytes, os::TGravacaoArquivo::CriaPasta);
    }
    // All the reasons go into one exception, one line per title, each with its document number.
    if (!motivos.isEmpty()) throw ECobranca(motivos.join(u"\r\n"_s));
    return true;
}

QString TServicoBoleto::GerarBoleto(TVizeBoleto& boleto, bool bImprimir) {
    TVizeTitulo& t = PrimeiroTituloBoleto(boleto);
    collection::TVizeBoletoFCClass* printout = boleto.VIZeBoletoFC();
    if (!printout) throw collection::EVizeBoleto(u"Nenhum componente \"VIZeBoletoFC\" associado"_s);
    // The month folder follows the day of issue, not the due date: a boleto issued in March 2025
    // and due in May goes to Boleto/032025.
    const QString pasta = QDir(PastaBoleto()).filePath(sessao_.Hoje().toString(u"MMyyyy"_s));
    if (!QDir().mkpath(pasta)) throw Exception(u"Não foi possível criar a pasta %1."_s.arg(pasta));
    // Number, due date and payer's document make the name, all from the first title even when the
    // PDF holds several. The same title issued again in the same month gets the same path.
    const QString arquivo = u"Boleto_"_s + NomeArquivoSeguroBoleto(t.NumeroDocumento) + u'_' +
                            t.Vencimento().toString(u"ddMMyyyy"_s) + u'_' +
                            NomeArquivoSeguroBoleto(t.Sacado.CNPJCPF) + u".pdf"_s;
    const QString caminho = QDir(pasta).filePath(arquivo);
    // The component must know the path before GerarPDF writes to it.
    printout->SetNomeArquivo(caminho);
    boleto.GerarPDF();
    if (bImprimir) boleto.Imprimir();
    return caminho;
}

int TServicoBoleto::GravarNoGerenciadorBoleto(TVizeBoleto& boleto, const QString& sPath, int iCodCReceber,
                                              int iCodNFeFatura, const QString& CodigoBarras) {
    TVizeTitulo& t = PrimeiroTituloBoleto(boleto);
    // The typeable line of the title as it stands now: registration may have given it the
    // bank's nosso número after the caller took its bar code.
    QString codigo;
    try {
        // The CodigoBarras argument is a fallback, used when the component cannot build the code
        // again. If it is empty too, the component's error goes on to the caller.
        codigo = boleto.Banco().MontarCodigoBarras(&t);
    } catch (const std::exception&) {
        if (CodigoBarras.isEmpty()) throw;
        codigo = CodigoBarras;
    }
    const QString linha = boleto.Banco().MontarLinhaDigitavel(codigo, &t);

    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    data::TQuery q(&conn);
    // The one row copies the title's values as they are now, payer included, so later changes to
    // PESSOA do not reach it. RETORNO_WEB_SERVICE is written as null.
    q.SetSQL(
        u"INSERT INTO BOLETO_GERENCIADOR (CODIGO, NOSSO_NUMERO, LINHA_DIGITAVEL, VENCIMENTO, DATA_DOCUMENTO, "
        u"NUMERO_DOCUMENTO, DATA_PROCESSAMENTO, VALOR_DOCUMENTO, SACADO_NOME_SACADO, SACADO_CNPJCPF, "
        u"SACADO_LOGRADOURO, SACADO_NUMERO, SACADO_BAIRRO, SACADO_CIDADE, SACADO_UF, SACADO_CEP, "
        u"VALOR_ABATIMENTO, VALOR_MORA_JUROS, VALOR_DESCONTO, DATA_MORA_JUROS, DATA_DESCONTO, "
        u"DATA_ABATIMENTO, "
        u"DATA_PROTESTO, PERCENTUAL_MULTA, INSTRUCAO1, INSTRUCAO2, PATH_PDF_BOLETO, FK_CRECEBER, "
        u"FK_NFE_FATURA, RETORNO_WEB_SERVICE) VALUES (:CODIGO, :NOSSO_NUMERO, :LINHA_DIGITAVEL, :VENCIMENTO, "
        u":DATA_DOCUMENTO, :NUMERO_DOCUMENTO, :DATA_PROCESSAMENTO, :VALOR_DOCUMENTO, :SACADO_NOME_SACADO, "
        u":SACADO_CNPJCPF, :SACADO_LOGRADOURO, :SACADO_NUMERO, :SACADO_BAIRRO, :SACADO_CIDADE, :SACADO_UF, "
        u":SACADO_CEP, :VALOR_ABATIMENTO, :VALOR_MORA_JUROS, :VALOR_DESCONTO, :DATA_MORA_JUROS, "
        u":DATA_DESCONTO, :DATA_ABATIMENTO, :DATA_PROTESTO, :PERCENTUAL_MULTA, :INSTRUCAO1, :INSTRUCAO2, "
        u":PATH_PDF_BOLETO, :FK_CRECEBER, :FK_NFE_FATURA, NULL)"_s);
    auto texto = [&q](const char* n, const QString& v) {
        q.ParamByName(QString::fromLatin1(n)).SetAsString(v);
    };
    auto valor = [&q](const char* n, double v) { q.ParamByName(QString::fromLatin1(n)).SetAsFloat(v); };
    texto("NOSSO_NUMERO", t.NossoNumero());
    texto("LINHA_DIGITAVEL", linha);
    // The dates go through BindDataBoleto because several are optional: an invalid one becomes
    // null.
    BindDataBoleto(q, u"VENCIMENTO"_s, t.Vencimento());
    BindDataBoleto(q, u"DATA_DOCUMENTO"_s, t.DataDocumento);
    texto("NUMERO_DOCUMENTO", t.NumeroDocumento);
    q.ParamByName(u"DATA_PROCESSAMENTO"_s).SetAsDateTime(t.DataProcessamento);
    valor("VALOR_DOCUMENTO", t.ValorDocumento());
    texto("SACADO_NOME_SACADO", t.Sacado.NomeSacado);
    texto("SACADO_CNPJCPF", t.Sacado.CNPJCPF);
    texto("SACADO_LOGRADOURO", t.Sacado.Logradouro);
    texto("SACADO_NUMERO", t.Sacado.Numero);
    texto("SACADO_BAIRRO", t.Sacado.Bairro);
    texto("SACADO_CIDADE", t.Sacado.Cidade);
    texto("SACADO_UF", t.Sacado.UF);
    texto("SACADO_CEP", t.Sacado.CEP);
    valor("VALOR_ABATIMENTO", t.ValorAbatimento);
    valor("VALOR_MORA_JUROS", t.ValorMoraJuros);
    valor("VALOR_DESCONTO", t.ValorDesconto);
    BindDataBoleto(q, u"DATA_MORA_JUROS"_s, t.DataMoraJuros);
    BindDataBoleto(q, u"DATA_DESCONTO"_s, t.DataDesconto);
    BindDataBoleto(q, u"DATA_ABATIMENTO"_s, t.DataAbatimento);
    BindDataBoleto(q, u"DATA_PROTESTO"_s, t.DataProtesto());
    valor("PERCENTUAL_MULTA", t.PercentualMulta);
    texto("INSTRUCAO1", t.Instrucao1);
    texto("INSTRUCAO2", t.Instrucao2);
    texto("PATH_PDF_BOLETO", sPath);
    q.ParamByName(u"FK_CRECEBER"_s).SetAsInteger(iCodCReceber);
    q.ParamByName(u"FK_NFE_FATURA"_s).SetAsInteger(iCodNFeFatura);

    // A caller's generator takes precedence; without one the key comes from ProximaChave on the
    // manager table.
    auto novoCodigo = [&] {
        if (NovoCodigoGerenciador) return NovoCodigoGerenciador();
        return data::ProximaChave(conn, u"GEN_BOLETO_GERENCIADOR_ID"_s, u"BOLETO_GERENCIADOR"_s);
    };
    // Another terminal may take the same key between the draw and the insert.
    for (int tentativa = 0;; ++tentativa) {
        // Each try draws a new key, while the other parameters stay bound from above. This codigo
        // is the row's key and hides the bar code text of the same name.
        const int codigo = novoCodigo();
        q.ParamByName(u"CODIGO"_s).SetAsInteger(codigo);
        try {
            q.ExecSQL();
            guarda.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // Counting from 0, the fifth key clash is the last one accepted before the error goes
            // out. Any other database error leaves at the first try.
            if (!e.IsKeyViolation() || tentativa >= 4) throw;
        }
    }
}

} // namespace qelt::finance::cobranca
