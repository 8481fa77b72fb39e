#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/os/Relogio.h"
#include "pos/mesas/ServicoMesas.h"
#include "pos/venda/MapaTeclasPDV.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>

class QGridLayout;

namespace qelt::data {
class TQuery;
}

namespace qelt::pos {

class TFrmPDV;
class TPainelMesa;
struct TPaginaVenda;

// The tables, rooms and delivery pages of the classic sale screen: the grids of tables
// and rooms with their state pictures, the guest strip, the delivery customer by phone,
// and the kitchen, bar and delivery tickets. The states change through the sale engine.
class TPaginasMesas : public QObject {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TPaginasMesas(core::TContextoAplicacao& contexto, TFrmPDV& tela);
    ~TPaginasMesas() override;

    // Tables page.
    QWidget* PanelMesas;
    QLabel *lblMesa, *lblSituacaoMesa;
    QWidget* DBCtrlGrid1;
    // Rooms page.
    QWidget* PanelQuartos;
    QLabel *lblQuarto, *lblSituacaoQuarto;
    QWidget* Panel17; // the guest strip
    QLabel *lblCliente, *Label16, *Label17;
    QWidget* DBCtrlGrid2;
    QMenu* MenuHosp;
    QAction *Limpeza1, *Livre1;
    // Delivery page.
    QLineEdit* edtFone;
    QLineEdit* edtCliente;
    QLabel* pnEndereco;
    QTableWidget* DBGridClie;
    QTabWidget* pgDelivery;
    QPlainTextEdit* memoObservacoes;
    QPushButton* btnEntregador;
    QLabel* lblEntregador;
    // The "Mesas" group of the screen's navigation bar: it lies under the main panel, unseen;
    // its items run the table commands as their shortcuts do.
    QWidget* grupoMesas;
    QPushButton *navAbrirMesa, *navAtualizarMesa, *navTransferirMesa, *navImprimirItem, *navImprimirPedido;
    // The clock the tickets print.
    os::TRelogio* Relogio;

    // The lists were reopened: panels, headers, the item panels and the guest strip follow.
    void Atualiza();
    TPainelMesa* Painel(int codigo) const;

    // Tables.
    void CliqueMesa(int codigo);
    void DuploCliqueMesa(int codigo);
    void AbrirMesa();     // by number
    void AtualizaMesas(); // the refresh command
    // Rooms.
    void CliqueQuarto(int codigo);
    void DuploCliqueQuarto(int codigo);
    void CheckIn(int codigo);
    void AbreMenuQuarto(int codigo, const QPoint& global, bool mostra = true);
    void MarcaQuarto(int codigo, const QString& situacao);
    void HabilitaQuarto();
    // Transfer.
    void Transferir();
    void AposTransferencia(const TResultadoTransferencia& r, int destino, TTipoMesa tipo);
    // Tickets.
    void ImprimeItemMesa(int item);
    void ImprimePedidoMesa();
    void ImprimePedidoDelivery();
    // Delivery.
    QString Fone() const;
    void PesquisaFone();
    void SaiFone();
    void AbrePedidoCliente(int cliente);
    void CadastroRapido(int codigo);
    void ComandoCliente();
    void MostraCliente();
    // The delivery-person lookup on the current sale: preset with its delivery person, the
    // choice written back (Esc keeps it, an empty choice clears it).
    void EscolheEntregador();

    // The item grid was refilled: the rooms' notes column and the delivery customer follow.
    void AposItens();
    // The "Mesas" group and its items by mode.
    void MostraGrupoMesas();

    // After a paid sale: its table or room is free again and the phone box empty.
    void AposPagamento();
    // The table commands of the key map.
    void Comando(TComandoPDV c);

private:
    QWidget* montaMesas();
    QWidget* montaQuartos();
    void montaDelivery();
    void montaGrupoMesas();
    void montaTotais();
    void mostraEntregador();
    void separaPainel(TPaginaVenda& p, const char* nome, QWidget* esquerda);
    void recriaPaineis(data::TQuery& lista, bool quarto);
    void posiciona(data::TQuery& lista, int codigo);
    void recarrega(data::TQuery& lista, int codigo);
    void mostraCabecalhos();
    void carrega(int venda);
    void focaProduto(TPaginaVenda& p);
    bool paginaMesas() const;
    bool paginaQuartos() const;
    bool paginaDelivery() const;
    int mesaCorrente(data::TQuery& lista) const;
    void imprime(const QString& porta, const QStringList& linhas, const QString& arquivo, bool lanca);
    void comandoImprime(bool pedido);

    TFrmPDV& tela_;
    QGridLayout *gradeMesas_, *gradeQuartos_;
    QList<TPainelMesa*> mesas_, quartos_;
    int quartoMenu_ = 0;
};

} // namespace qelt::pos
