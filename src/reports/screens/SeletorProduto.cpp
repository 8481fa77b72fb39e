/*
 * Fills three combo boxes whose rows carry a product key and keeps them on one product. A change
 * in a box passes its key to Escolhe, which moves all three, while movendo_ holds back the signals
 * those moves raise.
 */
#include "reports/screens/SeletorProduto.h"

#include "dados/SessaoDados.h"
#include "reports/ListasRelatorio.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace qelt::reports {

TSeletorProduto::TSeletorProduto(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), cbCodigo(new QComboBox(this)), cbRef(new QComboBox(this)),
      cbProduto(new QComboBox(this)) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    const core::TSessao sessao = contexto_.Sessao();
    const QPair<QComboBox*, QPair<TLista, const char*>> caixas[] = {
        {cbCodigo, {TLista::ProdutoCodigo, "0"}},
        {cbRef, {TLista::ProdutoReferencia, "  <Todos>"}},
        {cbProduto, {TLista::ProdutoDescricao, "  <todos os produtos>"}}};
    for (const auto& [box, fonte] : caixas) {
        for (const auto& [chave, texto] : Lista(sessao, fonte.first, QString::fromLatin1(fonte.second)))
            box->addItem(texto, chave);
        linha->addWidget(box, box == cbProduto ? 3 : 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!movendo_) Escolhe(box->currentData().toInt());
        });
    }
    // Starts on key 0, the value Chave also gives when the description box has no selection.
    Escolhe(0);
}

int TSeletorProduto::Chave() const {
    return cbProduto->currentIndex() >= 0 ? cbProduto->currentData().toInt() : 0;
}

void TSeletorProduto::Escolhe(int chave) {
    movendo_ = true;
    // findData gives -1 for a key the box lacks, which clears its selection; rows are matched by
    // key, so the three lists may be sorted differently.
    for (QComboBox* box : {cbCodigo, cbRef, cbProduto})
        box->setCurrentIndex(box->findData(chave));
    movendo_ = false;
}

} // namespace qelt::reports
