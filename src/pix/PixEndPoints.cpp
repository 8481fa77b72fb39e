#include "pix/PixEndPoints.h"

#include "pix/PixPSP.h"
#include "pix/PixValidators.h"

namespace qelt::pix {

namespace {

QString dataLog(const QDateTime& dt) {
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString boolLog(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// A request object writes nothing when its JSON is empty or an empty object.
bool semJson(const TVizePIXSchema& s) {
    const QString j = s.AsJSON().trimmed();
    return j.isEmpty() || j == QLatin1String("{}");
}

} // namespace

QString DataHoraConsulta(const QDateTime& dt) {
    return dt.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.zzz")) + u'Z';
}

TVizePixEndPoint::TVizePixEndPoint(TVizePSP* psp, QString endPoint)
    : fPSP(psp), endPoint_(std::move(endPoint)) {
    if (!psp) throw EVizePixException(QStringLiteral("Componente VIZePSP não atribuido"));
}

void TVizePixEndPoint::Log(const QString& line) const {
    fPSP->RegistrarLog(line, 2);
}

void TVizePixEndPoint::Recusar(const QString& message) const {
    fPSP->DispararExcecao(EVizePixException(message));
}

void TVizePixEndPoint::RecusarParametro(const QString& name) const {
    Recusar(QStringLiteral("Parâmetros %1 inválido ou não informado").arg(name));
}

void TVizePixEndPoint::PorCorpo(const QString& method, const QString& json) {
    QString corpo = json;
    fPSP->AjustarCorpo(method, endPoint_, corpo);
    fPSP->HttpBody = corpo.toUtf8();
    fPSP->HttpContentType = QStringLiteral("application/json");
}

bool TVizePixEndPoint::Acessar(const QString& method, QByteArray& answer, int& resultCode) {
    return fPSP->AcessarEndPoint(method, endPoint_, answer, resultCode);
}

bool TVizePixEndPoint::Concluir(bool transmitiu, int resultCode, int esperado, const QByteArray& answer,
                                TVizePIXSchema& destino) {
    if (transmitiu && resultCode == esperado) {
        destino.SetAsJSON(QString::fromUtf8(answer));
        return true;
    }
    fPSP->TratarRetornoComErro(resultCode, answer, fProblema);
    if (!transmitiu && fProblema.detail().isEmpty()) fProblema.setDetail(fPSP->Http().ErrorText());
    return false;
}

void TVizePixEndPoint::AdicionarDocumento(const QString& cpfCnpj) {
    const QString digitos = OnlyNumber(cpfCnpj);
    if (digitos.isEmpty()) return;
    fPSP->fURLQueryParams.Add(digitos.size() > 11 ? QStringLiteral("cnpj") : QStringLiteral("cpf"), digitos);
}

void TVizePixEndPoint::AdicionarPaginacao(int pagina, int itensPorPagina) {
    if (pagina > 0)
        fPSP->fURLQueryParams.Add(QStringLiteral("paginacao.paginaAtual"), QString::number(pagina));
    if (itensPorPagina > 0)
        fPSP->fURLQueryParams.Add(QStringLiteral("paginacao.itensPorPagina"),
                                  QString::number(itensPorPagina));
}

namespace {

void checarDocumento(const TVizePixEndPoint& ep, const QString& cpfCnpj,
                     const std::function<void(const QString&)>& recusar) {
    Q_UNUSED(ep);
    const QString digitos = OnlyNumber(cpfCnpj);
    if (digitos.isEmpty()) return;
    const QString erro = digitos.size() > 11 ? ValidarCNPJ(digitos) : ValidarCPF(digitos);
    if (!erro.isEmpty()) recusar(erro);
}

} // namespace

// --- /pix -------------------------------------------------------------------------

TVizePixEndPointPix::TVizePixEndPointPix(TVizePSP* psp) : TVizePixEndPoint(psp, QStringLiteral("/pix")) {}

void TVizePixEndPointPix::Clear() {
    TVizePixEndPoint::Clear();
    Pix.Clear();
    PixConsultados.Clear();
    Devolucao.Clear();
    DevolucaoSolicitada.Clear();
}

bool TVizePixEndPointPix::ConsultarPix(const QString& e2eid) {
    Log(QStringLiteral("ConsultarPix( %1 )").arg(e2eid));
    const QString id = e2eid.trimmed();
    if (id.isEmpty()) RecusarParametro(QStringLiteral("e2eid"));
    if (fPSP->fpIsBacen) {
        const QString erro = CheckEndToEndId(id);
        if (!erro.isEmpty()) Recusar(erro);
    }
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << id;
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, Pix);
}

bool TVizePixEndPointPix::ConsultarPixRecebidos(const QDateTime& inicio, const QDateTime& fim,
                                                const QString& txId, const QString& cpfCnpj, int pagina,
                                                int itensPorPagina) {
    Log(QStringLiteral("ConsultarPixRecebidos( %1, %2, %3, %4, %5, %6 )")
            .arg(dataLog(inicio), dataLog(fim), txId, cpfCnpj)
            .arg(pagina)
            .arg(itensPorPagina));
    checarDocumento(*this, cpfCnpj, [this](const QString& e) { Recusar(e); });
    Clear();
    fPSP->PrepararHTTP();
    auto& q = fPSP->fURLQueryParams;
    q.Add(QStringLiteral("inicio"), DataHoraConsulta(inicio));
    q.Add(QStringLiteral("fim"), DataHoraConsulta(fim));
    const QString tx = txId.trimmed();
    if (!tx.isEmpty()) {
        q.Add(QStringLiteral("txid"), tx);
        q.Add(QStringLiteral("txIdPresente"), QStringLiteral("true"));
    }
    AdicionarDocumento(cpfCnpj);
    AdicionarPaginacao(pagina, itensPorPagina);
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, PixConsultados);
}

bool TVizePixEndPointPix::SolicitarDevolucaoPix(const QString& e2eid, const QString& idDevolucao) {
    Log(QStringLiteral("SolicitarDevolucaoPix( %1, %2 )").arg(e2eid, idDevolucao));
    const QString id = e2eid.trimmed();
    const QString dev = idDevolucao.trimmed();
    if (id.isEmpty()) {
        DevolucaoSolicitada.Clear();
        RecusarParametro(QStringLiteral("e2eid"));
    }
    if (dev.isEmpty() && fPSP->fpIsBacen) {
        DevolucaoSolicitada.Clear();
        RecusarParametro(QStringLiteral("idDevolucao"));
    }
    if (semJson(DevolucaoSolicitada)) {
        DevolucaoSolicitada.Clear();
        Recusar(QStringLiteral("Objeto %1 não preenchido").arg(QStringLiteral("DevolucaoSolicitada")));
    }
    const QString json = DevolucaoSolicitada.AsJSON();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << id << QStringLiteral("devolucao") << dev;
    PorCorpo(QStringLiteral("PUT"), json);
    Clear();
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("PUT"), resposta, codigo);
    return Concluir(ok, codigo, 201, resposta, Devolucao);
}

bool TVizePixEndPointPix::ConsultarDevolucaoPix(const QString& e2eid, const QString& idDevolucao) {
    Log(QStringLiteral("ConsultarDevolucaoPix( %1, %2 )").arg(e2eid, idDevolucao));
    const QString id = e2eid.trimmed();
    const QString dev = idDevolucao.trimmed();
    if (id.isEmpty()) RecusarParametro(QStringLiteral("e2eid"));
    if (dev.isEmpty()) RecusarParametro(QStringLiteral("idDevolucao"));
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << id << QStringLiteral("devolucao") << dev;
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, Devolucao);
}

// --- /cob -------------------------------------------------------------------------

TVizePixEndPointCob::TVizePixEndPointCob(TVizePSP* psp) : TVizePixEndPoint(psp, QStringLiteral("/cob")) {
    for (TVizePIXSchema* s : std::initializer_list<TVizePIXSchema*>{&CobSolicitada, &CobGerada, &CobRevisada,
                                                                    &CobCompleta, &CobsConsultadas})
        s->SetIsBacen(psp->fpIsBacen);
}

void TVizePixEndPointCob::Clear() {
    TVizePixEndPoint::Clear();
    CobSolicitada.Clear();
    CobGerada.Clear();
    CobRevisada.Clear();
    CobCompleta.Clear();
    CobsConsultadas.Clear();
}

bool TVizePixEndPointCob::CriarCobrancaImediata(const QString& txId) {
    Log(QStringLiteral("CriarCobrancaImediata( %1 )").arg(txId));
    if (semJson(CobSolicitada)) {
        CobSolicitada.Clear();
        Recusar(QStringLiteral("Objeto %1 não preenchido").arg(QStringLiteral("CobSolicitada")));
    }
    const QString json = CobSolicitada.AsJSON();
    const QString metodo = txId.isEmpty() ? QStringLiteral("POST") : QStringLiteral("PUT");
    fPSP->PrepararHTTP();
    if (!txId.isEmpty()) fPSP->fURLPathParams << txId;
    PorCorpo(metodo, json);
    Clear();
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(metodo, resposta, codigo);
    return Concluir(ok, codigo, 201, resposta, CobGerada);
}

bool TVizePixEndPointCob::RevisarCobrancaImediata(const QString& txId) {
    Log(QStringLiteral("RevisarCobrancaImediata( %1 )").arg(txId));
    if (txId.trimmed().isEmpty()) {
        CobRevisada.Clear();
        RecusarParametro(QStringLiteral("txid"));
    }
    if (semJson(CobRevisada)) {
        CobRevisada.Clear();
        Recusar(QStringLiteral("Objeto %1 não preenchido").arg(QStringLiteral("CobRevisada")));
    }
    const QString json = CobRevisada.AsJSON();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << txId.trimmed();
    PorCorpo(QStringLiteral("PATCH"), json);
    Clear();
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("PATCH"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobGerada);
}

bool TVizePixEndPointCob::ConsultarCobrancaImediata(const QString& txId, int revisao) {
    Log(QStringLiteral("ConsultarCobrancaImediata( %1, %2 )").arg(txId).arg(revisao));
    if (txId.trimmed().isEmpty()) RecusarParametro(QStringLiteral("txid"));
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << txId.trimmed();
    if (revisao != 0) fPSP->fURLQueryParams.Add(QStringLiteral("revisao"), QString::number(revisao));
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobCompleta);
}

bool TVizePixEndPointCob::ConsultarCobrancas(const QDateTime& inicio, const QDateTime& fim,
                                             const QString& cpfCnpj, bool locationPresente,
                                             TVizePIXStatusCobranca status, int pagina, int itensPorPagina) {
    Log(QStringLiteral("ConsultarCobrancas( %1, %2, %3, %4, %5, %6, %7 )")
            .arg(dataLog(inicio), dataLog(fim), cpfCnpj, boolLog(locationPresente),
                 StatusCobrancaToText(status))
            .arg(pagina)
            .arg(itensPorPagina));
    checarDocumento(*this, cpfCnpj, [this](const QString& e) { Recusar(e); });
    Clear();
    fPSP->PrepararHTTP();
    auto& q = fPSP->fURLQueryParams;
    q.Add(QStringLiteral("inicio"), DataHoraConsulta(inicio));
    q.Add(QStringLiteral("fim"), DataHoraConsulta(fim));
    AdicionarDocumento(cpfCnpj);
    q.Add(QStringLiteral("locationPresente"),
          locationPresente ? QStringLiteral("true") : QStringLiteral("false"));
    if (status != stcNENHUM) q.Add(QStringLiteral("status"), StatusCobrancaToText(status));
    AdicionarPaginacao(pagina, itensPorPagina);
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobsConsultadas);
}

// --- /cobv ------------------------------------------------------------------------

TVizePixEndPointCobV::TVizePixEndPointCobV(TVizePSP* psp) : TVizePixEndPoint(psp, QStringLiteral("/cobv")) {}

void TVizePixEndPointCobV::Clear() {
    TVizePixEndPoint::Clear();
    CobVSolicitada.Clear();
    CobVGerada.Clear();
    CobVRevisada.Clear();
    CobVCompleta.Clear();
    CobsVConsultadas.Clear();
}

bool TVizePixEndPointCobV::CriarCobranca(const QString& txId) {
    Log(QStringLiteral("CriarCobrancaVencimento( %1 )").arg(txId));
    if (txId.trimmed().isEmpty()) {
        CobVSolicitada.Clear();
        RecusarParametro(QStringLiteral("txid"));
    }
    if (semJson(CobVSolicitada)) {
        CobVSolicitada.Clear();
        Recusar(QStringLiteral("Objeto %1 não preenchido").arg(QStringLiteral("CobVSolicitada")));
    }
    const QString json = CobVSolicitada.AsJSON();
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << txId.trimmed();
    PorCorpo(QStringLiteral("PUT"), json);
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("PUT"), resposta, codigo);
    return Concluir(ok, codigo, 201, resposta, CobVGerada);
}

bool TVizePixEndPointCobV::RevisarCobranca(const QString& txId) {
    Log(QStringLiteral("RevisarCobranca(%1)").arg(txId));
    if (txId.trimmed().isEmpty()) {
        CobVRevisada.Clear();
        RecusarParametro(QStringLiteral("txid"));
    }
    if (semJson(CobVRevisada)) {
        CobVRevisada.Clear();
        Recusar(QStringLiteral("Objeto %1 não preenchido").arg(QStringLiteral("CobVRevisada")));
    }
    const QString json = CobVRevisada.AsJSON();
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << txId.trimmed();
    PorCorpo(QStringLiteral("PATCH"), json);
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("PATCH"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobVGerada);
}

bool TVizePixEndPointCobV::ConsultarCobranca(const QString& txId, int revisao) {
    Log(QStringLiteral("ConsultarCobrancaVencimento( %1, %2 )").arg(txId).arg(revisao));
    if (txId.trimmed().isEmpty()) RecusarParametro(QStringLiteral("txid"));
    Clear();
    fPSP->PrepararHTTP();
    fPSP->fURLPathParams << txId.trimmed();
    if (revisao != 0) fPSP->fURLQueryParams.Add(QStringLiteral("revisao"), QString::number(revisao));
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobVCompleta);
}

bool TVizePixEndPointCobV::ConsultarCobrancas(const QDateTime& inicio, const QDateTime& fim,
                                              const QString& cpfCnpj, bool locationPresente,
                                              TVizePIXStatusCobranca status, int pagina, int itensPorPagina) {
    Log(QStringLiteral("ConsultarCobrancas(%1, %2, %3, %4, %5, %6, %7)")
            .arg(dataLog(inicio), dataLog(fim), cpfCnpj, boolLog(locationPresente),
                 StatusCobrancaToText(status))
            .arg(pagina)
            .arg(itensPorPagina));
    checarDocumento(*this, cpfCnpj, [this](const QString& e) { Recusar(e); });
    Clear();
    fPSP->PrepararHTTP();
    auto& q = fPSP->fURLQueryParams;
    q.Add(QStringLiteral("inicio"), DataHoraConsulta(inicio));
    q.Add(QStringLiteral("fim"), DataHoraConsulta(fim));
    AdicionarDocumento(cpfCnpj);
    q.Add(QStringLiteral("locationPresente"),
          locationPresente ? QStringLiteral("true") : QStringLiteral("false"));
    if (status != stcNENHUM) q.Add(QStringLiteral("status"), StatusCobrancaToText(status));
    AdicionarPaginacao(pagina, itensPorPagina);
    QByteArray resposta;
    int codigo = 0;
    const bool ok = Acessar(QStringLiteral("GET"), resposta, codigo);
    return Concluir(ok, codigo, 200, resposta, CobsVConsultadas);
}

} // namespace qelt::pix
