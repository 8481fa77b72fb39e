#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace qelt::nfce {

class TModeloCorrecaoNFCe;

// "Correção de NFCe": one stored note and its lines typed over by hand before a new send, with
// the sums of its lines. Nothing is computed, no row is added or removed; a note the authority
// has settled, or a user without the right to edit, opens read-only.
class TfrmCorrecaoNFCe : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmCorrecaoNFCe(core::TContextoAplicacao& contexto, QWidget* owner, int codigo, bool editavel = true);
    ~TfrmCorrecaoNFCe() override;

    const int iNFCe;
    const bool Editavel;
    data::TQuery qryNFCeM, qryNFCeD, qrySomaNFCe;
    QTableView *gridNFCeM, *gridNFCeD, *gridSoma;
    QLabel* StatusBar1;

    void AbreItens();
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaTela();
    void ligaEventos();
    void reabreSoma();
    // Enter in a grid: the next column, or back to the first from the last.
    void proximaColuna(QTableView* grade, bool postaNaUltima);
    // A database or rule error on a post: shown, the row stays in edit.
    bool posta(data::TQuery& q);

    TModeloCorrecaoNFCe *modeloM_ = nullptr, *modeloD_ = nullptr, *modeloSoma_ = nullptr;
};

} // namespace qelt::nfce
