// The receipt of a paid gateway charge and the QR printout of the gateway PIX screen.
#include "core/MensagemImpressora.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/pagamento/ServicoPix.h"
#include "pos/pagamento/screens/FrmGeradorPixMercadoPago.h"
#include "pos/pagamento/screens/PixComum.h"
#include "printouts/danfe/VizeNFeDANFeESCPOS.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qelt::pos {

namespace {

QString campoDaEmpresa(const core::TDados& dados, const char* campo) {
    const data::TField* f = dados.qryEmpresa.Active() && !dados.qryEmpresa.IsEmpty()
                                ? dados.qryEmpresa.FindField(QLatin1String(campo))
                                : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

QStringList TfrmGeradorPixMercadoPago::LinhasComprovante(const QString& dataAprovacao,
                                                         const QString& nomePagador, const QString& valorPago,
                                                         const QString& idTransferencia,
                                                         const QString& idTransacao,
                                                         const QString& idCollector) const {
    // The gateway writes the amount as a JSON number, with a decimal point.
    const double valor = valorPago.trimmed().toDouble();
    return {QStringLiteral("<n>Qelt ERP</n>"),
            QStringLiteral("</linha_simples>"),
            QStringLiteral("<n><ce>COMPRA QR CODE PIX</ce></n>"),
            dataAprovacao,
            nomePagador + QStringLiteral("<ad><n>") + br::FormataMoeda(valor) + QStringLiteral("</n></ad>"),
            QStringLiteral("<ce>TRANSAÇÃO AUTORIZADA POR APLICATIVO</ce>"),
            QStringLiteral("</linha_simples>"),
            campoDaEmpresa(dados_, "RAZAO"),
            campoDaEmpresa(dados_, "ENDERECO") + QStringLiteral(", ") + campoDaEmpresa(dados_, "BAIRRO") +
                QStringLiteral(", Nº ") + campoDaEmpresa(dados_, "NUMERO") + QStringLiteral(", ") +
                campoDaEmpresa(dados_, "CIDADE") + QStringLiteral(" - ") + campoDaEmpresa(dados_, "UF"),
            QStringLiteral("CNPJ: ") + campoDaEmpresa(dados_, "CNPJ"),
            QStringLiteral("ID do Banco de Transferencia: ") + idTransferencia +
                QStringLiteral("<ad>Collector ID: ") + idCollector + QStringLiteral("</ad>"),
            QStringLiteral("ID de Transação: ") + idTransacao};
}

void TfrmGeradorPixMercadoPago::ImprimirComprovante(const QString& dataAprovacao, const QString& nomePagador,
                                                    const QString& valorPago, const QString& idTransferencia,
                                                    const QString& idTransacao, const QString& idCollector) {
    const QStringList linhas =
        LinhasComprovante(dataAprovacao, nomePagador, valorPago, idTransferencia, idTransacao, idCollector);
    const QString arquivo = os::ProgramFolder() + QStringLiteral("/ComprovantePIX.txt");
    struct TApaga {
        QString a;
        ~TApaga() { QFile::remove(a); }
    } apaga{arquivo};
    {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    ConfigurarImpressora();
    if (VIZePosPrinter1 && VerificarImpressora) {
        // through the NFC-e receipt printout, as a report: one copy, paper cut, logo
        printouts::danfe::TVizeNFeDANFeESCPOS danfe;
        danfe.PosPrinter = VIZePosPrinter1;
        danfe.ImprimirRelatorio(linhas, 1, true, true);
    } else {
        ui::MessageBox(core::MensagemImpressora(), QStringLiteral("Impressão"), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtWarning);
    }
}

void TfrmGeradorPixMercadoPago::ConfigurarImpressora() {
    if (!VIZePosPrinter1) return;
    const TImpressoraTerminal impressora = ImpressoraDoTerminal(dados_.Conexao, dados_.NomeTerminal);
    // Device paths are case-sensitive here: the port keeps the case it was typed in.
    VIZePosPrinter1->Porta = impressora.Porta.trimmed();
    const QString modelo = impressora.Modelo;
    using posprinter::TPosPrinterModelo;
    VIZePosPrinter1->Modelo = modelo == QLatin1String("DARUMA")     ? TPosPrinterModelo::ppEscDaruma
                              : modelo == QLatin1String("BEMATECH") ? TPosPrinterModelo::ppEscBematech
                              : modelo == QLatin1String("ELGIN")    ? TPosPrinterModelo::ppEscPosEpson
                              : modelo == QLatin1String("DIEBOLD")  ? TPosPrinterModelo::ppEscDiebold
                              : modelo == QLatin1String("EPSON")    ? TPosPrinterModelo::ppEscPosEpson
                                                                    : TPosPrinterModelo::ppTexto;
    VIZePosPrinter1->Desativar();
    VIZePosPrinter1->Velocidade = impressora.Velocidade.toInt();
    VIZePosPrinter1->Ativar();
}

void TfrmGeradorPixMercadoPago::btnImpQrCodeClick() {
    btnImpQrCode->setEnabled(false);
    struct TReabilita {
        QPushButton* b;
        ~TReabilita() { b->setEnabled(true); }
    } reabilita{btnImpQrCode};
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelQrCodePix"))) return;
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), dados_.qryEmpresa);
    rel.Variavel(QStringLiteral("EMPRESA"), campoDaEmpresa(dados_, "FANTASIA"));
    rel.Variavel(QStringLiteral("RAZAO"), campoDaEmpresa(dados_, "RAZAO"));
    rel.Variavel(QStringLiteral("CNPJ"), campoDaEmpresa(dados_, "CNPJ"));
    rel.Variavel(QStringLiteral("COD_PIX"), lblCodPIX->text());
    rel.Variavel(QStringLiteral("CHAVECC"), memChaveCopiaeCola->toPlainText());
    rel.Variavel(QStringLiteral("VALOR"), br::FormataMoeda(LeValorPix(edtValorPix->text())));
    rel.Variavel(QStringLiteral("CHAVE"), QString());
    rel.Variavel(QStringLiteral("HORA"), Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    rel.Variavel(QStringLiteral("pctQrCode"), QFile::exists(sDirQrCodePNG) ? sDirQrCodePNG : QString());
    try {
        rel.PrepareReport();
        rel.ShowReport();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

} // namespace qelt::pos
