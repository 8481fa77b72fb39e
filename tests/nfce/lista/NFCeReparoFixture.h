/*
 * Sets up the database, the loopback authority's answer and the screen for tests of the NFC-e
 * list. SetUp grants user 1 the rights on the screen, stocks product 1 with 100 units and scripts
 * the situation query. Nota then stores signed notes and remembers their keys and digests, which
 * the scripted answer looks up when the screen asks. Tests insert their notes first, open the list
 * with Abre, press keys with Tecla and read the outcome back from the tables.
 */
#pragma once
// The NFC-e list on notes of March 2026 signed here, the loopback authority answering the
// situation query of each with its own digest (cStat 100 authorised, any other refused).
#include "DmNFeFixture.h"
#include "dados/Dados.h"

#include "fiscal/nfe/ws/NFeWsTeste.h"
#include "nfce/screens/FrmNFCe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>

class NFCeReparoFixture : public DmNFeFixture {
protected:
    void SetUp() override {
        DmNFeFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (901, 'MnNFCe', 'NFC-e')");
        Exec(
            "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, 901, "
            "'S', 'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
        Exec("UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'S' WHERE CODIGO = 1");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (1, 'ACHOCOLATADO', 100)");
        // the authority knows each note signed here and answers with its own digest
        aut.Roteiro("nfeConsultaNF", [this](const qelt::test::TPedidoSoap& p) {
            // The lambda runs at each query, not here, so it sees the cStat and digests of that
            // moment. A test can therefore set cStat after SetUp.
            static const QRegularExpression re(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
            const QString chave = re.match(QString::fromUtf8(p.dados)).captured(1);
            qelt::test::TRespostaSoap r;
            r.corpo = qelt::fiscal::nfe::teste::RetornoSituacao(
                cStat, chave,
                cStat == 100 ? qelt::fiscal::nfe::teste::ProtocoloNFe(chave, digests.value(chave), 100,
                                                                      QStringLiteral("135260000000077"))
                             : QByteArray());
            return r;
        });
    }
    // A note of 10/03/2026 signed with that number, its one line of product 1 (qty 2).
    void Nota(int codigo, int numero, const char* situacao, double total = 21) {
        QString chave, digest;
        const QString xml = NotaAssinada(65, numero, &chave, &digest);
        digests[chave] = digest;
        chaves[codigo] = chave;
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, TOTAL, SUBTOTAL, "
             "DATA_EMISSAO, XML, CHAVE, TRIB_FED) VALUES (:C, 1, '1', :N, :S, :T, 21, '2026-03-10', :X, :K, "
             "1.5)",
             {{"C", codigo}, {"N", numero}, {"S", situacao}, {"T", total}, {"X", xml}, {"K", chave}});
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM) VALUES (:C, :C, "
             "1, 1, "
             "2, 21)",
             {{"C", codigo}});
    }
    std::unique_ptr<qelt::nfce::TfrmNFCe> Abre(int aba) {
        auto t = std::make_unique<qelt::nfce::TfrmNFCe>(qelt::core::Contexto());
        t->show();
        t->AguardaBuscas();
        // Period and tab are set before the filter runs, and the wait above lets a search still
        // pending from show() finish first.
        t->maskInicio->setText("01/03/2026");
        t->maskFim->setText("31/03/2026");
        t->TabSet1->setCurrentIndex(aba);
        t->btnFiltrarClick();
        t->AguardaBuscas();
        return t;
    }
    static void Tecla(qelt::nfce::TfrmNFCe& t, Qt::Key k) {
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack
        // and the grid needs no focus.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(t.DBGrid1, &e);
        t.AguardaBuscas();
    }
    // One letter for each of the codes 1 to 3, with "-" where there is no row: two offline notes
    // read "OO-".
    QString Situacoes() {
        QString r;
        for (int c = 1; c <= 3; ++c) {
            const QVariant s = Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", c}});
            r += s.isNull() ? QStringLiteral("-") : s.toString();
        }
        return r;
    }
    double Fiscal() { return Sql("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = 1").toDouble(); }

    int cStat = 100;
    // Digests are found by access key, chaves by the note's code.
    QMap<QString, QString> digests;
    QMap<int, QString> chaves;
};
