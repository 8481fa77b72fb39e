#pragma once
#include "dfe/MailDFe.h"
#include "dfe/ParametrosNFe.h"
#include "dfe/ServicoNotaMaster.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/sat/Integrador.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "printouts/danfe/VizeNFeDANFCe.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"
#include "printouts/danfe/VizeNFeDANFeESCPOS.h"

#include <QObject>
#include <memory>
#include <optional>

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::dfe {

class TfrmStatus;

using posprinter::pc1252;
using posprinter::pc437;
using posprinter::pc850;
using posprinter::pc852;
using posprinter::pc860;
using posprinter::pcNone;
using posprinter::pcUTF8;
using posprinter::TVizePosPaginaCodigo;

// The NF-e data module: the program's one NF-e component with its printouts, mail and MF-e
// integrator, configured from the company's settings row and this computer's terminal row
// before every operation, and one call per task for the screens. The component is the
// context's (a module built without one, as tests do, holds its own).
class TdmNFe : public QObject {
    std::unique_ptr<fiscal::nfe::TVizeNFe> proprio_;

public:
    explicit TdmNFe(QObject* parent = nullptr, core::TContextoAplicacao* contexto = nullptr);
    ~TdmNFe() override;

    // Components. The component comes first so that it outlives the ones linked to it.
    fiscal::nfe::TVizeNFe& VIZeNFe;
    printouts::danfe::TVizeNFeDANFeA4 VIZeNFeDANFeRL1;
    printouts::danfe::TVizeNFeDANFCe VIZeNFeDANFCeFortesA41;
    printouts::danfe::TVizeNFeDANFCe VIZeNFeDANFCeFortes1;
    printouts::danfe::TVizeNFeDANFeESCPOS VIZeNFeDANFeESCPOS1;
    printouts::danfe::TVizeNFeDANFeESCPOS VIZeNFeDANFeESCPOS2;
    posprinter::TVizePosPrinter VIZePosPrinter1;
    TVizePosPaginaCodigo PaginaCodigo = pc860; // of VIZePosPrinter1
    TMailDFe VIZeMail1;
    fiscal::TVizeIntegrador VIZeIntegrador1;

    // The one configuration of an NF-e component from the company's settings row: the
    // module's own component, or a screen's with the screen's differences as options. False
    // when the options asked for a warning instead of an error and there is no row.
    bool ConfiguraNFe(const QString& Tipo, const TOpcoesConfiguraNFe& op = {});
    bool RecuperaNFe(int Codigo, const QString& XML, double TRIB_FED, double TRIB_EST, double TRIB_MUN,
                     const QString& Tipo);
    bool Inutilizar(const QString& Justificativa, const QString& CNPJ, const QString& Ano,
                    const QString& Modelo, const QString& Serie, int nInicial, int nFinal,
                    const QString& Tipo);
    bool CartaCorrecao(const QString& Chave, const QString& CNPJ, int Sequencia, const QString& Texto,
                       const QString& Tipo);
    bool CancelaNFe(const QString& XML, const QString& Justificativa, int Codigo, const QString& Tipo,
                    const QString& Situacao);
    void ImprimirNFe(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                     double TRIBM, double TRIBE);
    void ImprimirNFeA4(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                       double TRIBM, double TRIBE);
    // A stored NFC-e printed by a component of its own (the module's note list stays) on the
    // receipt-layout report printout, with the shop's texts and the note's tax burden; its PDF
    // follows when asked; with visualizar it is shown in a preview instead of printed.
    void ImprimirNFCeRelatorio(const QString& XML, double TRIBF, double TRIBM, double TRIBE, bool comPDF,
                               bool visualizar = false);
    void ImpressoraA4NFe(const QString& Tipo = {});
    void ImpressoraA4NFCe(const QString& Tipo = {});
    void ImpressoraBobina(const QString& Tipo = {});
    static TVizePosPaginaCodigo StrToPaginaCodigo(const QString& AValor);
    QString ConsultaIE(const QString& aDocumento, const QString& aUF);
    // The taxpayer registry's first entry for a document: its state registration as given and
    // its regime text; none when it answered nothing or could not be reached. `motivo` gets
    // the registry's status text.
    struct TCadastroIE {
        QString IE, Regime;
    };
    std::optional<TCadastroIE> ConsultaCadastroIE(const QString& aDocumento, const QString& aUF,
                                                  QString* motivo = nullptr);
    void EnviarEmal(const QString& email, const QString& Numero, const QString& XML, const QString& Cliente);

    // Event handlers.
    void VIZeNFeStatusChange(fiscal::TVizeDFe& Sender);
    void VIZeMail1MailProcess(const net::TVizeMail& AMail, net::TMailStatus aStatus);

    // The wait window, once it was needed.
    TfrmStatus* frmStatus() const { return frmStatus_.get(); }

private:
    void AtualizaNFeMaster(const QString& chave, const QString& protocolo, const QString& xml,
                           const QString& situacao, const QString& flag, int codigo);
    void AtualizaNFCeMaster(const QString& chave, const QString& protocolo, const QString& xml,
                            const QString& situacao, const QString& flag, int codigo);
    void imprimir(const QString& XML, const QString& Situacao, const QString& Tipo, double TRIBF,
                  double TRIBM, double TRIBE, bool sempreComPDF);
    // This computer's terminal row, current in the terminal query; false when there is none.
    bool posicionaTerminal();
    QString campoTerminal(const char* campo) const;
    QString campoConfig(const char* campo);
    void textosDoSistema(printouts::danfe::TVizeDANFeBase& danfe);
    QString pastaPDF(const char* campo);
    TServicoNotaMaster servicoMaster() const;

    std::unique_ptr<TfrmStatus> frmStatus_;
};

extern TdmNFe* dmNFe;

} // namespace qelt::dfe
