/*
 * Voids a range of CT-e numbers and reads such requests and answers back from text.
 * TCTeInutilizacao fills a TinutCTe, whose GerarXML writes the request, signs it into FPDadosMsg
 * and sends it; TRetInutCTe then parses the answer. For status 102 or 682 the signed request and
 * the answer are joined into one procInutCTe text. DefinirDadosMsg has to run before
 * TratarResposta, which needs both the request text and the ID it keeps, the latter for the file
 * name. TinutCTe can also load a saved text, taking request and answer from it in two passes.
 */
#include "fiscal/cte/ws/CTeInutilizacao.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/MensagensLeitura.h"
#include "fiscal/core/xml/XmlDocument.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

namespace qelt::fiscal::cte {

namespace {

const QString kNsInut = QLatin1String(kNameSpaceCTeW);

// The node itself when it has that name, else its first descendant of that name.
const TVizeXmlNode* Filho(const TVizeXmlNode* no, const char* nome) {
    if (!no) return nullptr;
    // Names are compared without regard to case and without the namespace prefix.
    if (no->LocalName().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return no;
    // Direct children are tried before going deeper, then each child in order. Below a procInutCTe
    // root, "infInut" therefore finds the one of whichever group comes first, which is why LerXml
    // looks for the answer's group inside retInutCTe.
    if (const TVizeXmlNode* f = no->Childrens().FindAnyNs(QLatin1String(nome))) return f;
    for (int i = 0; i < no->Childrens().Count(); ++i)
        if (const TVizeXmlNode* r = Filho(no->Childrens()[i], nome)) return r;
    return nullptr;
}

} // namespace

bool TRetInutCTe::LerXml() {
    bool achou = false;
    const bool lido = LerRaizXml(XmlRetorno, [&](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        // Only the request gives the Id, so it stays empty for a bare answer.
        if (const TVizeXmlNode* pedido = Filho(raiz, "inutCTe"))
            if (const TVizeXmlNode* inf = Filho(pedido, "infInut"))
                Id = AtributoAparado(inf, QStringLiteral("Id"));
        const TVizeXmlNode* ret = Filho(raiz, "retInutCTe");
        // When there is a retInutCTe, only its own infInut counts; the request's must not pass for
        // the answer. Without one, the first infInut found anywhere is read.
        const TVizeXmlNode* inf = ret ? Filho(ret, "infInut") : Filho(raiz, "infInut");
        if (!ret && !inf) return;
        achou = true;
        if (ret) versao = AtributoAparado(ret, QStringLiteral("versao"));
        // An answer root without infInut still counts as found, with only the version read.
        if (!inf) return;
        const TVizeXMLNodeList& f = inf->Childrens();
        tpAmb = AmbienteXml(TextoTag(f, "tpAmb"));
        verAplic = TextoTag(f, "verAplic");
        cStat = CStatTag(f);
        xMotivo = TextoTag(f, "xMotivo");
        cUF = InteiroTag(f, "cUF");
        // The range, the protocol and the date are read for 102 alone. For other codes, 682
        // included, they keep the values they had.
        if (cStat == 102) {
            ano = InteiroTag(f, "ano");
            CNPJ = TextoTag(f, "CNPJ");
            Modelo = InteiroTag(f, "mod");
            Serie = InteiroTag(f, "serie");
            nCTIni = InteiroTag(f, "nCTIni");
            nCTFin = InteiroTag(f, "nCTFin");
            dhRecbto = DataHoraRespostaTag(f, "dhRecbto");
            nProt = TextoTag(f, "nProt");
        }
        // Searched from the root again: in the procInutCTe built below, the request comes first,
        // so this finds the request's group with its justification.
        if (const TVizeXmlNode* pedido = Filho(raiz, "infInut"))
            xJust = TextoTag(pedido->Childrens(), "xJust");
    });
    return lido && achou;
}

bool TinutCTe::GerarXML() {
    Alertas.clear();
    const QString digitos = SomenteDigitos(CNPJ);
    // With a 14-digit CNPJ the widths add up to 2+2+14+2+3+9+9 = 41 characters. With 11 digits
    // they give 38, and DP04 is raised. The year is not part of the ID.
    ID = QStringLiteral("ID") + LarguraInutilizacao(cUF, 2) + digitos + LarguraInutilizacao(modelo, 2) +
         LarguraInutilizacao(serie, 3) + LarguraInutilizacao(nCTIni, 9) + LarguraInutilizacao(nCTFin, 9);
    // Brings a four-digit year down to two digits, 2024 to 24. The field itself changes, and a
    // second call leaves 24 as it is.
    if (ano > 2000) ano -= 2000;
    if (ID.size() < 39) Alertas << QStringLiteral("DP04-ID: ID de inutilização inválido");
    if (!ValidarCodigoUF(cUF)) Alertas << QStringLiteral("DP07-Código IBGE da UF: Conteúdo inválido");
    if (!ValidarCNPJ(digitos)) Alertas << QStringLiteral("DP09-CNPJ(MF): Conteúdo inválido");
    // Equal numbers are allowed and void a single one.
    if (nCTFin < nCTIni)
        Alertas << QStringLiteral("DP13-Numero final: O numero final não pode ser menor que o inicial");
    const QString justificativa = PrepararConteudoXml(xJust, true, true, QStringLiteral(";"), true);

    XML = QStringLiteral("<inutCTe xmlns=\"") + kNsInut + QStringLiteral("\" versao=\"") +
          EscaparXml(Versao) + QStringLiteral("\"><infInut Id=\"") + EscaparXml(ID) + QStringLiteral("\">") +
          ElementoInut("tpAmb", TpAmbToStr(tpAmb)) + ElementoInut("xServ", QStringLiteral("INUTILIZAR")) +
          ElementoInut("cUF", QString::number(cUF)) + ElementoInut("ano", LarguraInutilizacao(ano, 2)) +
          ElementoInut("CNPJ", digitos) + ElementoInut("mod", QString::number(modelo)) +
          ElementoInut("serie", QString::number(serie)) + ElementoInut("nCTIni", QString::number(nCTIni)) +
          ElementoInut("nCTFin", QString::number(nCTFin)) + ElementoInut("xJust", justificativa) +
          QStringLiteral("</infInut>");
    // Writes the signature this object already carries, for instance one loaded by
    // LerXMLFromString. With an empty URI the request is left without one.
    if (!signature.URI.isEmpty()) {
        signature.GerarXML();
        XML += signature.Gerador().ArquivoFormatoXML;
    }
    XML += QStringLiteral("</inutCTe>");
    return Alertas.isEmpty();
}

bool TinutCTe::LerXML(const QString& CaminhoArquivo) {
    return LerXMLFromString(LerArquivoLinhas(CaminhoArquivo, false));
}

// Reads the text twice: first the request fields into this object, then the same text as an answer
// into RetInutCTe.
bool TinutCTe::LerXMLFromString(const QString& AXML) {
    try {
        const bool lido = LerRaizXml(AXML, [&](const TVizeXmlNode* raiz) {
            if (!raiz) return;
            const TVizeXmlNode* pedido = Filho(raiz, "inutCTe");
            // Without an inutCTe the search falls back to the root, so a bare answer also fills
            // these fields. The version and the signature are taken only from a real request.
            if (const TVizeXmlNode* inf = Filho(pedido ? pedido : raiz, "infInut")) {
                ID = AtributoAparado(inf, QStringLiteral("Id"));
                if (pedido) Versao = AtributoAparado(pedido, QStringLiteral("versao"));
                const TVizeXMLNodeList& f = inf->Childrens();
                tpAmb = AmbienteXml(TextoTag(f, "tpAmb"));
                cUF = InteiroTag(f, "cUF");
                ano = InteiroTag(f, "ano");
                CNPJ = TextoTag(f, "CNPJ");
                modelo = InteiroTag(f, "mod");
                serie = InteiroTag(f, "serie");
                nCTIni = InteiroTag(f, "nCTIni");
                nCTFin = InteiroTag(f, "nCTFin");
                xJust = TextoTag(f, "xJust");
            }
            if (const TVizeXmlNode* sig = pedido ? Filho(pedido, "Signature") : nullptr)
                LerSignature(sig, signature);
        });
        if (!lido) return false;
        TRetInutCTe r;
        r.XmlRetorno = AXML;
        // A saved request without an answer also gives true here, because its own infInut counts
        // as found.
        const bool resultado = r.LerXml();
        if (ID.isEmpty()) {
            ID = r.Id;
            tpAmb = r.tpAmb;
        }
        RetInutCTe.CopiarResultado(r);
        // CopiarResultado belongs to the base shared with other documents; the range fields are
        // declared in the CT-e class and are copied separately.
        RetInutCTe.nCTIni = r.nCTIni;
        RetInutCTe.nCTFin = r.nCTFin;
        return resultado;
    } catch (const std::exception&) {
        // Reports failure by the return value alone. Fields filled before the exception keep what
        // was read.
        return false;
    }
}

// ---------------------------------------------------------------------------------------

TCTeInutilizacao::TCTeInutilizacao(TVizeCTe* AOwner) : TCTeWebService(AOwner), TDFeNumerosInutilizados(57) {
    TCTeInutilizacao::Clear();
}

void TCTeInutilizacao::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeInutilizacao;
    FPLayout = LayCTeInutilizacao;
    FPArqEnv = QStringLiteral("ped-inu");
    FPArqResp = QStringLiteral("inu");
    LimparResposta(FPConfiguracoes);
    xmlProcInut_.clear();
}

void TCTeInutilizacao::SetJustificativa(const QString& valor) {
    const QString texto = valor.trimmed();
    const QString erro = ErroJustificativa(texto, QStringLiteral("do Conhecimento Eletronico"));
    // The check comes before the assignment, so a refused text does not replace the justification
    // already stored.
    if (!erro.isEmpty()) GerarException(erro);
    justificativa_ = texto;
}

// Narrower than StrToModeloCTe: a code it converts is still refused unless it is 57, 64 or 67.
// DefinirURL calls this, so a wrong model raises while the address is being looked up.
TModeloCTe TCTeInutilizacao::ModeloDoPedido() const {
    const QString codigo = QString::number(Modelo);
    bool ok = false;
    const TModeloCTe m = StrToModeloCTe(ok, codigo);
    if (!ok ||
        (codigo != QLatin1String("57") && codigo != QLatin1String("64") && codigo != QLatin1String("67")))
        throw EVizeCTeException(QStringLiteral("Modelo Inválido: ") + codigo);
    return m;
}

void TCTeInutilizacao::DefinirURL() {
    const TConfiguracoesCTe& c = Conf();
    // The address depends on the configured state and environment, as there is no document key to
    // take them from.
    LerServico(ModeloCTeToPrefixo(ModeloDoPedido()), c.WebServices().UF(), c.WebServices().Ambiente,
               LayCTeInutilizacao, VersaoCTeToDbl(c.Geral().VersaoDF()));
}

void TCTeInutilizacao::DefinirServicoEAction() {
    DefinirServico(QStringLiteral("CteInutilizacao"), QStringLiteral("cteInutilizacaoCT"));
}

void TCTeInutilizacao::DefinirDadosMsg() {
    if (Layout400())
        throw EVizeCTeException(
            QStringLiteral("A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."));
    TinutCTe pedido;
    PreencherPedido(pedido, Conf().WebServices(), FPVersaoServico);
    pedido.nCTIni = NumeroInicial;
    pedido.nCTFin = NumeroFinal;
    pedido.GerarXML();
    AssinarXML(pedido.XML, QStringLiteral("inutCTe"), QStringLiteral("infInut"),
               QStringLiteral("Falha ao assinar Inutilização de numeração."));
    // The request travels inside the SOAP body, where no declaration may stand.
    FPDadosMsg = XmlCTeSemDeclaracao(FPDadosMsg).trimmed();
    // Kept for GerarPrefixoArquivo, which names the processed voiding after it.
    id_ = pedido.ID;
}

bool TCTeInutilizacao::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("cteInutilizacaoCTResult")});
    VerificarSemResposta();
    // Unwrapped before use, because the same text is both parsed and embedded in the processed
    // voiding.
    FPRetWS = TextoRespostaDFe(FPRetWS);
    TRetInutCTe r;
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    LerInutilizacao(r);
    protocolo_ = r.nProt;
    FPMsg = xMotivo_;
    // Status 682 also gets its processed text and file, yet the method returns false for it: only
    // 102 counts as success.
    if (cStat_ == 102 || cStat_ == 682) {
        // The root the published schema names: procInutCTe.
        xmlProcInut_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procInutCTe versao=\"") +
                       FPVersaoServico + QStringLiteral("\" xmlns=\"") + kNsInut + QStringLiteral("\">") +
                       FPDadosMsg + XmlCTeSemDeclaracao(FPRetWS) + QStringLiteral("</procInutCTe>");
        TArquivosConfCTe& a = Conf().Arquivos();
        // The folder depends on the component's clock, and on the CNPJ only when the settings
        // separate by it.
        QString pasta = a.GetPathInu(CTe().Relogio(), a.SepararPorCNPJ ? CNPJ : QString());
        if (!pasta.endsWith(u'/')) pasta += u'/';
        // Set even when saving is off, so a name here does not prove that the file exists.
        nomeArquivo_ = pasta + GerarPrefixoArquivo() + QStringLiteral("-procInutCTe.xml");
        if (a.Salvar) CTe().GravarCopia(nomeArquivo_, xmlProcInut_, QString(), true);
    }
    return cStat_ == 102;
}

QString TCTeInutilizacao::GerarMsgLog() {
    return MsgLogInutilizacao();
}

QString TCTeInutilizacao::GerarPrefixoArquivo() {
    // Keeps the digits of the ID and so drops its "ID" prefix.
    return SomenteDigitos(id_).trimmed();
}

} // namespace qelt::fiscal::cte
