#pragma once
#include "platform/devices/EtqClass.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qelt::devices {

// The label-printer component: the model picks the printer language; texts and bar codes
// gather into one label job that Imprimir sends to the port. The settings change only
// while the component is inactive.
//
// A port is a device file or a plain file (absolute path), "host:port" of a network
// printer, or "RAW:" + a printer queue that takes raw bytes. Failures raise with the
// port's name.
class TVizeETQ {
public:
    TVizeETQ();
    ~TVizeETQ();
    TVizeETQ(const TVizeETQ&) = delete;
    TVizeETQ& operator=(const TVizeETQ&) = delete;

    TVizeETQModelo Modelo() const { return modelo_; }
    void SetModelo(TVizeETQModelo valor);
    QString Porta;
    TVizeETQAjustes Ajustes;

    bool Ativo() const { return ativo_; }
    void Ativar();
    void Desativar();

    void ImprimirTexto(TVizeETQOrientacao orientacao, const QString& fonte, int multH, int multV,
                       double vertical, double horizontal, const QString& texto, int subFonte = 0,
                       bool reverso = false);
    void ImprimirTexto(TVizeETQOrientacao orientacao, int fonte, int multH, int multV, double vertical,
                       double horizontal, const QString& texto, int subFonte = 0, bool reverso = false);
    void ImprimirBarras(TVizeETQOrientacao orientacao, TVizeETQBarras tipo, int larga, int fina,
                        double vertical, double horizontal, const QString& texto, double altura,
                        bool exibeCodigo = true);
    // Closes the job with the number of copies and sends it.
    void Imprimir(int copias = 1);

    // The job gathered so far (without its closing command).
    QByteArray Pendente() const;
    // Where a finished job goes; by default the port.
    std::function<void(const QByteArray&)> Enviar;

    // The serial ports of this computer (at most 64), by device name.
    static QStringList PortasSeriais();
    // The encoder of a model; null for etqNenhum.
    static std::unique_ptr<TVizeETQClass> CriarClasse(TVizeETQModelo modelo);
    // Sends bytes to a port as the component does.
    static void EnviarParaPorta(const QString& porta, const QByteArray& bytes);

private:
    void ConfereAtivo() const;

    TVizeETQModelo modelo_ = etqNenhum;
    std::unique_ptr<TVizeETQClass> classe_;
    bool ativo_ = false;
    QByteArray itens_;
};

} // namespace qelt::devices
