/*
 * Keeps the company's list of supplier notes: it builds the list's query, stores the summaries
 * that a distribution request brings, sends the recipient's event and fetches a note's XML. The
 * methods that go to the network share one component, whose note list and last answer are replaced
 * as they work, so an answer must be read before the next request. The remote call comes first and
 * the rows are written afterwards in a transaction, so a failed request changes no row.
 */
#include "nfe/ManifestoNFe.h"

#include "core/ServicoEmpresa.h"
#include "dfe/ManifestoNFe.h"
#include "fiscal/nfe/EsquemaNFeDeFora.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

// The order is a contract with TFiltroManifesto::Coluna: MontaConsultaManifesto treats 0 and 1 as
// dates, 3 and 5 as matching anywhere and 7 as a minimum value, so moving a row here changes how
// the search works.
const TColunaManifesto kColunasManifesto[8] = {
    {"DT_ENTRADA", "Data Entrada", 7},
    {"DT_EMISSAO", "Data Emissão", 7},
    {"NUMERO", "Número", 5},
    {"CHAVE", "Chave", 24},
    {"CNPJ", "CNPJ", 9},
    {"NOME", "Nome", 26},
    {"NSU", "NSU", 9},
    {"VALOR", "Total", 7},
};

namespace {

constexpr const char* kAbas[kAbasManifesto] = {"Pendentes", "Gerou Compras", "Aceitas", "Desconhecidas",
                                               "Todas"};
// Runs parallel to kAbas, one situation for each tab; the empty text of the last tab means no
// filter by situation.
constexpr const char* kSituacoesAbas[kAbasManifesto] = {"P", "C", "M", "D", ""};

// Starts with a line break because BaixaXml appends it straight after the reason of a failure.
const QString kDicasDownload = QStringLiteral(
    "\r\n*  Só serão baixadas notas com até 90 dias de emissão\r\n*  Depois de confirmada pode ser "
    "que a NFe demore um pouco para ser liberada para download no portal nacional");

QString falhaConsulta(const QString& motivo, const QString& erro) {
    return QStringLiteral("Retorno: ") + motivo + QStringLiteral("\r\nErro: ") + erro;
}

// The program's own Exception gives its text as a QString; for other exceptions what() is read as
// UTF-8.
QString mensagemDe(const std::exception& x) {
    const auto* q = dynamic_cast<const Exception*>(&x);
    return q ? q->Message() : QString::fromUtf8(x.what());
}

// A summary's note stored as pending unless the company has its key already.
bool guardaResumo(const core::TSessao& sessao, const fiscal::TdocZipCollectionItem& d) {
    // The key is looked up within the company, so two companies can each hold the same note. A key
    // already there returns false and is not counted as inserted.
    const QString chave = d.resDFe.chDFe.trimmed();
    if (data::ExecScalar(sessao.Banco(),
                         "SELECT COUNT(*) FROM NFE_MANIFESTO WHERE CHAVE = :K AND FK_EMPRESA = :E",
                         {{"K", chave}, {"E", sessao.Empresa}})
            .toInt() > 0)
        return false;
    dfe::TManifestoNFe m;
    m.Chave = chave;
    m.CNPJ = d.resDFe.CNPJCPF;
    m.Nome = d.resDFe.xNome;
    m.IE = d.resDFe.IE;
    m.NSU = d.NSU;
    m.Valor = d.resDFe.vNF;
    m.Emissao = d.resDFe.dhRecbto.date();
    m.Entrada = sessao.Hoje();
    m.Empresa = sessao.Empresa;
    m.Usuario = sessao.Usuario;
    dfe::InsereManifestoNFe(sessao.Banco(), m);
    return true;
}

} // namespace

QString TituloAbaManifesto(int aba) {
    return aba >= 0 && aba < kAbasManifesto ? QString::fromUtf8(kAbas[aba]) : QString();
}

TConsultaManifesto MontaConsultaManifesto(const TFiltroManifesto& f) {
    TConsultaManifesto c;
    // The column name is joined into the SQL text, so it comes from the constant table through a
    // checked index; an index outside 0 to 7 falls back to the entry date.
    const int coluna = f.Coluna >= 0 && f.Coluna < 8 ? f.Coluna : 0;
    QString filtro = QStringLiteral(" and ma.fk_empresa = :EMPRESA");
    c.Params[QStringLiteral("EMPRESA")] = f.Empresa;
    const QString campo =
        QStringLiteral("ma.") + QString::fromLatin1(kColunasManifesto[coluna].Campo).toLower();
    const QString texto = f.Texto.trimmed();
    // The date columns filter by the period, both ends included, and ignore the typed text.
    if (coluna <= 1) {
        filtro += QStringLiteral(" and %1 >= :INICIO and %1 <= :FIM").arg(campo);
        c.Params[QStringLiteral("INICIO")] = f.Inicio;
        c.Params[QStringLiteral("FIM")] = f.Fim;
    } else if (!texto.isEmpty() && coluna == 7) {
        // The comma becomes a point, so "12,50" searches from 12.5. "1.234,56" turns into
        // "1.234.56", which is no number, and the list comes back empty.
        bool ok = false;
        const double minimo = QString(texto).replace(u',', u'.').toDouble(&ok);
        filtro += ok ? QStringLiteral(" and ma.valor >= :VALOR") : QStringLiteral(" and 1 = 0");
        c.Params[QStringLiteral("VALOR")] = minimo;
    } else if (!texto.isEmpty()) {
        // key and name match anywhere when the company asks so; the typed text is never a pattern
        const bool qualquerParte = f.PorParte && (coluna == 3 || coluna == 5);
        // In Firebird CONTAINING ignores case and STARTING WITH does not, so the company's choice
        // also decides whether the case of a typed name matters.
        filtro +=
            QStringLiteral(" and %1 %2 :LOC")
                .arg(campo, qualquerParte ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING WITH"));
        c.Params[QStringLiteral("LOC")] = texto;
    }
    const int aba = f.Aba >= 0 && f.Aba < kAbasManifesto ? f.Aba : 0;
    if (*kSituacoesAbas[aba]) {
        filtro += QStringLiteral(" and ma.situacao = :SITUACAO");
        c.Params[QStringLiteral("SITUACAO")] = QString::fromLatin1(kSituacoesAbas[aba]);
    }
    // The condition on codigo opens the WHERE so that each filter can begin with "and". The
    // default filter ends as: codigo > 0 and ma.fk_empresa = :EMPRESA and ma.dt_entrada >= :INICIO
    // and ma.dt_entrada <= :FIM and ma.situacao = :SITUACAO order by ma.dt_entrada ASC.
    c.Sql = QStringLiteral("select ma.* from nfe_manifesto ma where codigo > 0") + filtro +
            QStringLiteral(" order by ") + campo +
            (f.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return c;
}

// The component is held by reference, so it must outlive the service.
TServicoManifestoNFe::TServicoManifestoNFe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp)
    : sessao_(std::move(sessao)), comp_(comp) {}

// The service renews its answer on each call: read only after the call.
const fiscal::TRetDistDFeInt& TServicoManifestoNFe::resposta() const {
    return comp_.WebServices().DistribuicaoDFe().retDistDFeInt();
}

TServicoManifestoNFe::TEmpresa TServicoManifestoNFe::empresa() const {
    const QVariantMap e =
        data::ExecRow(sessao_.Banco(), "SELECT ID_UF, CNPJ, ULTIMONSU FROM EMPRESA WHERE CODIGO = :E",
                      {{"E", sessao_.Empresa}});
    TEmpresa r;
    r.UF = e.value(QStringLiteral("ID_UF")).toInt();
    // the request's CNPJ is digits only whatever the register's formatting
    r.CNPJ = br::SomenteDigitos(e.value(QStringLiteral("CNPJ")).toString());
    r.UltimoNSU = e.value(QStringLiteral("ULTIMONSU")).toString().trimmed();
    return r;
}

// The methods that take a row's code start here. The company is part of the condition, so another
// company's row is reported as not found.
QVariantMap TServicoManifestoNFe::linha(int codigo) const {
    const QVariantMap r =
        data::ExecRow(sessao_.Banco(),
                      "SELECT CODIGO, CHAVE, SITUACAO, XML FROM NFE_MANIFESTO WHERE CODIGO = :C "
                      "AND FK_EMPRESA = :E",
                      {{"C", codigo}, {"E", sessao_.Empresa}});
    if (r.isEmpty()) throw Exception(QStringLiteral("Nota de fornecedor não encontrada!"));
    return r;
}

// The callback sends the request and leaves its answer in the component, where resposta() reads
// it. porNSU decides both which summaries are stored and whether the company's NSU moves.
TResultadoDistribuicao TServicoManifestoNFe::distribui(const std::function<void(const TEmpresa&)>& pedido,
                                                       bool porNSU) {
    const TEmpresa e = empresa();
    try {
        comp_.NotasFiscais().Clear();
        pedido(e);
    } catch (const std::exception& x) {
        throw Exception(falhaConsulta(resposta().xMotivo, mensagemDe(x)));
    }
    TResultadoDistribuicao r;
    const fiscal::TRetDistDFeInt& ret = resposta();
    r.cStat = ret.cStat;
    r.xMotivo = ret.xMotivo;
    // Leaves before the transaction: no row is stored, the NSU stays, and the caller gets the
    // status and reason with Inseridas at 0.
    if (r.cStat == 137) return r;
    // Summaries and NSU are committed together. The next sequence query starts from the stored
    // NSU, so if it moved while an insert failed, those summaries would be passed over.
    data::WithTransaction(sessao_.Banco(), [&] {
        for (int i = 0; i < ret.docZip.Count(); ++i) {
            // guardaResumo stands last in the condition because it writes: documents without a
            // summary key, or refused by the situation test, never reach it.
            const fiscal::TdocZipCollectionItem& d = ret.docZip.Items(i);
            // the sequence stores every summary; a key query only an authorised note
            if (!d.resDFe.chDFe.trimmed().isEmpty() && (porNSU || d.resDFe.cSitDFe == fiscal::snAutorizado) &&
                guardaResumo(sessao_, d))
                ++r.Inseridas;
        }
        // a key query's ultNSU says nothing of the documents before it
        if (porNSU) core::TServicoEmpresa::AvancaUltimoNSU(sessao_.Banco(), sessao_.Empresa, ret.ultNSU);
    });
    return r;
}

TResultadoDistribuicao TServicoManifestoNFe::ConsultaPorNSU() {
    return distribui(
        [this](const TEmpresa& e) {
            bool ok = false;
            // A company without an NSU starts from 0, and leading zeros are dropped: "000123" is
            // sent as "123".
            const qint64 nsu = (e.UltimoNSU.isEmpty() ? QStringLiteral("0") : e.UltimoNSU).toLongLong(&ok);
            // Raised inside the try of distribui, so the caller sees it wrapped in the "Retorno:"
            // and "Erro:" text.
            if (!ok) throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(e.UltimoNSU));
            comp_.DistribuicaoDFePorUltNSU(e.UF, e.CNPJ, QString::number(nsu));
        },
        true);
}

TResultadoDistribuicao TServicoManifestoNFe::ConsultaPorChave(const QString& chave) {
    // Checked before the request, so this message reaches the caller without that wrapping.
    if (chave.size() != 44) throw Exception(QStringLiteral("Chave Inválida"));
    return distribui([&](const TEmpresa& e) { comp_.DistribuicaoDFePorChaveNFe(e.UF, e.CNPJ, chave); },
                     false);
}

// Gives the same letters that the tabs filter by: "M" lists the row under "Aceitas" and "D" under
// "Desconhecidas".
QString TServicoManifestoNFe::SituacaoDoEvento(fiscal::TpcnTpEvento tipo) {
    switch (tipo) {
    case fiscal::teManifDestConfirmacao:
    case fiscal::teManifDestCiencia:
        return QStringLiteral("M");
    case fiscal::teManifDestDesconhecimento:
        return QStringLiteral("D");
    default:
        return {};
    }
}

void TServicoManifestoNFe::Manifesta(int codigo, fiscal::TpcnTpEvento tipo) {
    // Read first, so a row that is not found stops the method before anything is sent.
    const QVariantMap l = linha(codigo);
    // The component is shared with the other calls; an event left from an earlier one must not go
    // out with this one.
    comp_.NotasFiscais().Clear();
    comp_.EventoNFe().Evento.Clear();
    comp_.WebServices().EnvEvento().Clear();
    fiscal::nfe::TInfEvento& ev = comp_.EventoNFe().Evento.New()->InfEvento;
    ev.SetcOrgao(91);
    ev.chNFe = br::SomenteDigitos(l.value(QStringLiteral("CHAVE")).toString()).trimmed();
    ev.CNPJ = empresa().CNPJ;
    ev.dhEvento = comp_.Relogio();
    ev.tpEvento = tipo;
    // Takes the most specific reason available: the first event that states one, then the whole
    // answer's, then the service's.
    const auto motivo = [this] {
        const fiscal::nfe::TRetEventoNFe& ret = comp_.WebServices().EnvEvento().EventoRetorno();
        for (int i = 0; i < ret.retEvento.Count(); ++i)
            if (!ret.retEvento[i].RetInfEvento.xMotivo.isEmpty())
                return ret.retEvento[i].RetInfEvento.xMotivo;
        return ret.xMotivo.isEmpty() ? comp_.WebServices().EnvEvento().xMotivo() : ret.xMotivo;
    };
    if (!comp_.EnviarEvento(1)) throw Exception(motivo());
    // only the event's own answer says it was registered
    const fiscal::nfe::TRetEventoNFe& ret = comp_.WebServices().EnvEvento().EventoRetorno();
    bool registrado = false;
    for (int i = 0; i < ret.retEvento.Count(); ++i) {
        const int s = ret.retEvento[i].RetInfEvento.cStat;
        // 573 counts as well, so when an earlier event was registered but the row was not updated,
        // sending it again brings the row into line.
        registrado = registrado || s == 135 || s == 573;
    }
    if (!registrado) throw Exception(motivo());
    data::WithTransaction(
        sessao_.Banco(), [&] { dfe::SituacaoManifestoNFe(sessao_.Banco(), codigo, SituacaoDoEvento(tipo)); });
}

bool TServicoManifestoNFe::VerificaCompra(int codigo) {
    const QVariantMap l = linha(codigo);
    const QVariant compra =
        data::ExecScalar(sessao_.Banco(), "SELECT FIRST 1 ID FROM COMPRA WHERE CHAVE = :K",
                         {{"K", l.value(QStringLiteral("CHAVE"))}});
    // Without a purchase the row keeps its situation.
    if (compra.isNull() || !compra.isValid()) return false;
    data::WithTransaction(sessao_.Banco(), [&] { dfe::SituacaoManifestoNFe(sessao_.Banco(), codigo, "C"); });
    return true;
}

QString TServicoManifestoNFe::BaixaXml(int codigo) {
    const QVariantMap l = linha(codigo);
    const TEmpresa e = empresa();
    QString xml;
    try {
        comp_.NotasFiscais().Clear();
        comp_.DistribuicaoDFePorChaveNFe(e.UF, e.CNPJ, l.value(QStringLiteral("CHAVE")).toString());
        const fiscal::TRetDistDFeInt& ret = resposta();
        // Raised inside the try so that this reason also gets the download hints.
        if (ret.cStat == 137) throw Exception(ret.xMotivo);
        // When several documents carry XML, the last one is kept.
        for (int i = 0; i < ret.docZip.Count(); ++i)
            if (!ret.docZip.Items(i).XML.isEmpty()) xml = ret.docZip.Items(i).XML;
        // a whole note is stored only as its schema has it
        fiscal::nfe::ConferirEsquemaNFeDeFora(comp_, xml, QStringLiteral("A NF-e baixada"));
    } catch (const std::exception& x) {
        throw Exception(mensagemDe(x) + kDicasDownload);
    }
    // the stored document is replaced only by one that arrived
    if (!xml.isEmpty())
        data::WithTransaction(sessao_.Banco(), [&] { dfe::XmlManifestoNFe(sessao_.Banco(), codigo, xml); });
    return xml;
}

QString TServicoManifestoNFe::XmlDaNota(int codigo) {
    QString xml = linha(codigo).value(QStringLiteral("XML")).toString();
    bool completa = false;
    if (!xml.trimmed().isEmpty()) {
        comp_.NotasFiscais().Clear();
        comp_.NotasFiscais().LoadFromString(xml);
        // The stored text counts as complete only if it loads at least one note and the first has
        // no alerts; otherwise the note is downloaded again.
        completa = comp_.NotasFiscais().Count() > 0 && comp_.NotasFiscais()[0].Alertas().isEmpty();
        // The note was loaded only for this test and must not stay in the shared component.
        comp_.NotasFiscais().Clear();
    }
    if (!completa) xml = BaixaXml(codigo);
    return xml;
}

} // namespace qelt::nfe
