#pragma once
#include "pix/PixSchemasCob.h"
#include "pix/PixSchemasCobV.h"
#include "pix/PixSchemasConsulta.h"
#include "pix/PixSchemasPix.h"
#include "pix/PixSchemasProblema.h"

namespace qelt::pix {

class TVizePSP;

// One resource of the PIX API on a PSP: it checks the arguments, fills the PSP's path
// and query parameters and body, and reads the answer or the error into its objects.
class TVizePixEndPoint {
public:
    TVizePixEndPoint(TVizePSP* psp, QString endPoint);
    virtual ~TVizePixEndPoint() = default;

    const QString& EndPoint() const { return endPoint_; }
    TVizePIXProblema& Problema() { return fProblema; }
    virtual void Clear() { fProblema.Clear(); }

protected:
    void Log(const QString& line) const;
    // Step 8 of every call: the answer on the expected code, else the problem record.
    bool Concluir(bool transmitiu, int resultCode, int esperado, const QByteArray& answer,
                  TVizePIXSchema& destino);
    void PorCorpo(const QString& method, const QString& json);
    bool Acessar(const QString& method, QByteArray& answer, int& resultCode);
    [[noreturn]] void Recusar(const QString& message) const;
    void RecusarParametro(const QString& name) const;
    void AdicionarDocumento(const QString& cpfCnpj);
    void AdicionarPaginacao(int pagina, int itensPorPagina);

    TVizePSP* fPSP;
    QString endPoint_;
    TVizePIXProblema fProblema;
};

class TVizePixEndPointPix : public TVizePixEndPoint {
public:
    explicit TVizePixEndPointPix(TVizePSP* psp);
    void Clear() override;

    bool ConsultarPix(const QString& e2eid);
    bool ConsultarPixRecebidos(const QDateTime& inicio, const QDateTime& fim, const QString& txId = {},
                               const QString& cpfCnpj = {}, int pagina = 0, int itensPorPagina = 0);
    bool SolicitarDevolucaoPix(const QString& e2eid, const QString& idDevolucao);
    bool ConsultarDevolucaoPix(const QString& e2eid, const QString& idDevolucao);

    TVizePIX Pix;
    TVizePIXConsultados PixConsultados;
    TVizePIXDevolucao Devolucao;
    TVizePIXDevolucaoSolicitada DevolucaoSolicitada;
};

class TVizePixEndPointCob : public TVizePixEndPoint {
public:
    explicit TVizePixEndPointCob(TVizePSP* psp);
    void Clear() override;

    bool CriarCobrancaImediata(const QString& txId = {});
    bool RevisarCobrancaImediata(const QString& txId);
    bool ConsultarCobrancaImediata(const QString& txId, int revisao = 0);
    bool ConsultarCobrancas(const QDateTime& inicio, const QDateTime& fim, const QString& cpfCnpj = {},
                            bool locationPresente = false, TVizePIXStatusCobranca status = stcNENHUM,
                            int pagina = 0, int itensPorPagina = 0);

    TVizePIXCobSolicitada CobSolicitada;
    TVizePIXCobGerada CobGerada;
    TVizePIXCobRevisada CobRevisada;
    TVizePIXCobCompleta CobCompleta;
    TVizePIXCobsConsultadas CobsConsultadas;
};

class TVizePixEndPointCobV : public TVizePixEndPoint {
public:
    explicit TVizePixEndPointCobV(TVizePSP* psp);
    void Clear() override;

    bool CriarCobranca(const QString& txId);
    bool RevisarCobranca(const QString& txId);
    bool ConsultarCobranca(const QString& txId, int revisao = 0);
    bool ConsultarCobrancas(const QDateTime& inicio, const QDateTime& fim, const QString& cpfCnpj = {},
                            bool locationPresente = false, TVizePIXStatusCobranca status = stcNENHUM,
                            int pagina = 0, int itensPorPagina = 0);

    TVizePIXCobVSolicitada CobVSolicitada;
    TVizePIXCobVGerada CobVGerada;
    TVizePIXCobVRevisada CobVRevisada;
    TVizePIXCobVCompleta CobVCompleta;
    TVizePIXCobsVConsultadas CobsVConsultadas;
};

// The query form of a date-time: "yyyy-MM-ddThh:mm:ss.zzzZ", written as given.
QString DataHoraConsulta(const QDateTime& dt);

} // namespace qelt::pix
