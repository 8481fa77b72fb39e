#pragma once
#include "platform/report/ModeloRelatorio.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <vector>

namespace qelt::designer {

// A template being edited. The JSON itself is the document, so keys the designer does not
// know are saved as they were; the engine's reader checks every state that is shown or
// saved. Each change is one step of undo.
class TDocumentoModelo {
public:
    // Opens a template file. Raises naming the file when it is missing, not JSON, or holds a
    // band or item kind the engine does not know.
    static TDocumentoModelo Abrir(const QString& arquivo);
    // A template held in memory (a screen's built-in layout) that saves to `arquivo`.
    static TDocumentoModelo DeJson(const QByteArray& json, const QString& arquivo);
    // An empty A4 page, for a window that has loaded no template yet.
    static TDocumentoModelo Novo(const QString& arquivo);

    const QString& Arquivo() const { return arquivo_; }
    void SetArquivo(const QString& arquivo) { arquivo_ = arquivo; }
    const QJsonObject& Raiz() const { return raiz_; }
    QByteArray Json() const;

    // Several pages: the file's own bands (-1) and those of "paginas"; a data page holds none.
    int Paginas() const;
    QString NomePagina(int pagina) const;
    bool PaginaEditavel(int pagina) const;
    int PaginaAtual() const { return pagina_; }
    void SetPaginaAtual(int pagina);

    // The page being edited, as the engine reads it (its size, margins and font inherited).
    report::TModeloRelatorio Modelo() const;
    int Bandas() const { return bandas().size(); }
    QJsonObject Banda(int banda) const { return bandas().at(banda).toObject(); }
    int Itens(int banda) const { return Banda(banda).value(u"itens").toArray().size(); }
    QJsonObject Item(int banda, int item) const;

    // The page's settings: "pagina" and "fonte" hold objects, "titulo" a text. An undefined
    // value removes the key.
    QJsonValue Configuracao(const QString& chave) const;
    void DefineConfiguracao(const QString& chave, const QJsonValue& valor);

    void DefineBanda(int banda, const QString& chave, const QJsonValue& valor);
    int AdicionaBanda(const QString& tipo, int posicao);
    void RemoveBanda(int banda);
    // Moves a band one place up (-1) or down (+1) in print order; returns its new place.
    int MoveBanda(int banda, int passo);

    int AdicionaItem(int banda, const QString& tipo, double x, double y);
    void RemoveItens(int banda, QList<int> itens);
    void DefineItem(int banda, int item, const QString& chave, const QJsonValue& valor);
    void DeslocaItens(int banda, const QList<int>& itens, double dx, double dy);
    void RedimensionaItens(int banda, const QList<int>& itens, double dLargura, double dAltura);
    // Copies sit 2 mm right and below their originals; returns their places.
    QList<int> CopiaItens(int banda, const QList<int>& itens);
    enum class TAlinhamento { Esquerda, Direita, Topo, Base, CentroHorizontal, CentroVertical };
    // Lines the items up on the first one's edge or centre.
    void AlinhaItens(int banda, const QList<int>& itens, TAlinhamento alinhamento);

    bool PodeDesfazer() const { return !desfazer_.empty(); }
    bool PodeRefazer() const { return !refazer_.empty(); }
    void Desfazer();
    void Refazer();
    bool Alterado() const { return raiz_ != salvo_; }

    // The file written whole, the previous one kept beside it as <file>.bak.
    void Salvar();

    static const QStringList& TiposBanda();
    static const QStringList& TiposItem();

private:
    TDocumentoModelo(QJsonObject raiz, QString arquivo);
    QJsonArray bandas() const;
    // One change: the state before it goes to undo, the new one is checked by the engine's
    // reader first, so no change leaves a template the printout refuses.
    template <typename F> void altera(F&& mudanca);
    void defineBandas(QJsonObject& raiz, const QJsonArray& bandas) const;
    static report::TModeloRelatorio ler(const QJsonObject& raiz, int pagina, const QString& nome);
    static void confere(const QJsonObject& raiz, const QString& nome);

    QJsonObject raiz_;
    QJsonObject salvo_;
    QString arquivo_;
    int pagina_ = -1;
    std::vector<QJsonObject> desfazer_, refazer_;
};

} // namespace qelt::designer
