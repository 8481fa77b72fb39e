/*
 * Connects a sale terminal to its printer and scale, using the settings stored for that terminal.
 * The ticket goes from the sale's queries through a report model to a PDF or a printer; the scale
 * is reconfigured and activated from the terminal's row. A separate function words the message
 * shown when a heavy product has no weight. Connection and terminal name come from the global
 * core::Dados, which must exist before the first two are called.
 */
#include "pos/venda/screens/DispositivosPDV.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "platform/devices/VizeBalanca.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"

#include <QPrinter>

namespace qelt::pos {

void ImprimeTicketVenda(core::TContextoAplicacao& contexto, int venda, const QString& modelo) {
    core::TDados* Dados = core::Dados;
    data::TQuery cabecalho(&Dados->Conexao), itens(&Dados->Conexao), cliente(&Dados->Conexao);
    // The queries are opened here and must outlive the report, which reads them by reference while
    // it is prepared.
    TServicoComandosVenda(contexto.Sessao()).AbreTicketVenda(venda, cabecalho, itens, cliente);
    report::TRelatorio rel;
    if (!rel.LoadFromFile(modelo)) throw Exception("Relatório não encontrado: " + modelo);
    rel.RegistrarDataSet(QStringLiteral("frxDBPV"), cabecalho);
    // The header query is registered under two names, so a model may refer to the sale by either
    // one.
    rel.RegistrarDataSet(QStringLiteral("frxDBPedido"), cabecalho);
    rel.RegistrarDataSet(QStringLiteral("frxDBItens"), itens);
    rel.RegistrarDataSet(QStringLiteral("frxDBCliente"), cliente);
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
    rel.PrepareReport();
    const QString porta = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "PORTA").trimmed();
    // PORTA doubles as a file path: a value such as "ticket.PDF" matches in any letter case, and
    // the ticket is exported there without using a printer.
    if (porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(porta);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // With no port set, QPrinter keeps the system's default printer.
    if (!porta.isEmpty()) printer.setPrinterName(porta);
    rel.Imprimir(printer);
}

void ConfiguraBalancaTerminal(devices::TVizeBalanca& balanca) {
    try {
        // An active scale is switched off first, so the new settings are not changed under an open
        // connection.
        if (balanca.Ativo()) balanca.Desativar();
        data::TQuery t(&core::Dados->Conexao);
        t.SetSQL("SELECT BALANCA_MARCA, BALANCA_HANDSHAKING, BALANCA_PARIDADE, BALANCA_STOPBITS, "
                 "BALANCA_DATABITS, "
                 "BALANCA_VELOCIDADE, BALANCA_PORTA FROM VENDAS_TERMINAIS WHERE NOME = :N");
        t.ParamByName("N").SetAsString(core::Dados->NomeTerminal);
        t.Open();
        // Blank, non-numeric or out-of-range text gives the default, while a stored 0 is kept: "
        // 4800 " reads as 4800 and an empty speed as 9600.
        const auto numero = [&t](const char* c, int padrao) {
            bool ok = false;
            const int v = t.FieldByName(QLatin1String(c)).AsString().trimmed().toInt(&ok);
            return ok ? v : padrao;
        };
        balanca.Modelo = numero("BALANCA_MARCA", 0);
        balanca.HandShaking = numero("BALANCA_HANDSHAKING", 0);
        balanca.Paridade = numero("BALANCA_PARIDADE", 0);
        balanca.StopBits = numero("BALANCA_STOPBITS", 0);
        balanca.DataBits = numero("BALANCA_DATABITS", 5);
        balanca.Velocidade = numero("BALANCA_VELOCIDADE", 9600);
        balanca.Porta = t.FieldByName("BALANCA_PORTA").AsString();
        balanca.Ativar();
    } catch (const Exception& e) {
        // The failure is shown and goes no further, so a normal return does not mean the scale is
        // active; callers have to ask Ativo.
        ui::ShowError("Balança Habilitada! Verifique a configuração da Balança:\r\n" + e.Message());
    }
}

// An inactive scale takes precedence over falha, whose text is used only when the scale is active;
// if that is empty, the general wording applies.
QString AvisoSemPeso(bool balancaAtiva, const QString& falha, const QString& produto) {
    const QString motivo =
        !balancaAtiva ? QStringLiteral("Produto pesado e a balança não está ativa: verifique a balança deste "
                                       "terminal em Configurações do PDV > Config. Balança (modelo e porta).")
        : falha.isEmpty() ? QStringLiteral("A balança não informou o peso.")
                          : falha;
    // The example uses the product just tried: for product 789 it reads "0,500*789".
    return motivo + QStringLiteral("\r\nOu digite o peso antes do produto (ex.: 0,500*") + produto.trimmed() +
           QStringLiteral(").");
}

} // namespace qelt::pos
