#pragma once
#include "pix/PixException.h"
#include "pix/PixTypes.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace qelt::pix {

class TVizePSP;

// The exception of the HTTP layer of the PIX client.
class EVizePixHttpException : public EVizePixException {
public:
    using EVizePixException::EVizePixException;
};

enum TVizePixCDAmbiente { ambTeste, ambProducao, ambPreProducao };

// The recipient of the QR codes; the setters apply the rules of the BR Code fields.
class TVizePixRecebedor {
public:
    const QString& Nome() const { return nome_; }
    void SetNome(const QString& value);
    const QString& Cidade() const { return cidade_; }
    void SetCidade(const QString& value);
    const QString& UF() const { return uf_; }
    void SetUF(const QString& value);
    const QString& CEP() const { return cep_; }
    void SetCEP(const QString& value);
    int CodCategoriaComerciante() const { return mcc_; }
    void SetCodCategoriaComerciante(int value);

    void Clear();
    void Assign(const TVizePixRecebedor& source);

private:
    QString nome_, cidade_, uf_, cep_;
    int mcc_ = 0;
};

struct TVizePixDadosAutomacao {
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    void Clear() { *this = {}; }
    void Assign(const TVizePixDadosAutomacao& source) { *this = source; }
};

struct TVizeHttpProxy {
    QString Host, Port, User, Pass;
    void Clear() { *this = {}; }
    void Assign(const TVizeHttpProxy& source) { *this = source; }
};

// The PIX component: recipient, environment, log and the link to one PSP. It builds the
// static and dynamic QR codes and writes the log of the whole PIX client.
class TVizePixCD {
public:
    explicit TVizePixCD(QString name = QStringLiteral("VIZePixCD1"));
    ~TVizePixCD();
    TVizePixCD(const TVizePixCD&) = delete;
    TVizePixCD& operator=(const TVizePixCD&) = delete;

    QString Name;
    TVizePixRecebedor& Recebedor() { return recebedor_; }
    void SetRecebedor(const TVizePixRecebedor& value) { recebedor_.Assign(value); }
    TVizePixDadosAutomacao& DadosAutomacao() { return automacao_; }
    void SetDadosAutomacao(const TVizePixDadosAutomacao& value) { automacao_.Assign(value); }
    TVizeHttpProxy& Proxy() { return proxy_; }
    void SetProxy(const TVizeHttpProxy& value) { proxy_.Assign(value); }

    int TimeOut = 90000; // milliseconds; 0 leaves the HTTP client's own
    TVizePixCDAmbiente Ambiente = ambTeste;
    QString ArqLOG;
    int NivelLog = 1;
    std::function<void(const QString& line, bool& handled)> QuandoGravarLog;
    // The clock of the log and of the token validity; tests set their own.
    std::function<QDateTime()> Agora = [] { return os::RelogioDoProcesso().Agora(); };

    TVizePSP* PSP() const { return psp_; }
    void SetPSP(TVizePSP* value);

    QString GerarQRCodeEstatico(TVizeAmount valor, const QString& infoAdicional = {},
                                const QString& txId = {});
    QString GerarQRCodeEstatico(const QString& chavePix, TVizeAmount valor, const QString& infoAdicional = {},
                                const QString& txId = {});
    QString GerarQRCodeDinamico(const QString& location, const QString& txId = {}, TVizeAmount valor = 0);

    void RegistrarLog(const QString& line, int level = 1);
    // Logs the failure as "class: message" and raises it.
    [[noreturn]] void DispararExcecao(const EVizePixException& e);

private:
    friend class TVizePSP;
    void linkPSP(TVizePSP* psp) { psp_ = psp; }
    void PSPRemovido(TVizePSP* psp);
    QString verificarRecebedor(bool comChave, const QString& chave) const;

    TVizePixRecebedor recebedor_;
    TVizePixDadosAutomacao automacao_;
    TVizeHttpProxy proxy_;
    TVizePSP* psp_ = nullptr;
    QString pspClasse_;
};

// The class name of an exception of the PIX client, as the log writes it.
QString NomeClasseExcecao(const EVizePixException& e);

} // namespace qelt::pix
