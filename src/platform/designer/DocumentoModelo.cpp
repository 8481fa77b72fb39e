/*
 * Holds a report template as one JSON tree and edits it by whole-tree replacement. A change runs
 * on a copy of raiz_, the engine's reader checks the result, and then the copy becomes the
 * document while the old tree goes to the undo stack. Band and item edits read the current page's
 * bands through bandas() and put them back through defineBandas(), so pagina_ decides which part
 * of the tree they touch. Undo and redo swap whole trees, and the comparison with salvo_ tells
 * whether there is anything to save. Indexes of bands and items are plain positions in the arrays,
 * so they are good only until the next insertion, removal or move.
 */
#include "platform/designer/DocumentoModelo.h"

#include "platform/Exception.h"
#include "platform/os/GravacaoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace qelt::designer {

namespace {

constexpr auto kBandas = u"bandas";
constexpr auto kItens = u"itens";
constexpr auto kPaginas = u"paginas";

// Positions keep a tenth of a millimetre: a dragged item does not collect float noise.
double mm(double v) {
    // For example 12.34 becomes 123.4, rounds to 123 and is kept as 12.3.
    return std::round(v * 10) / 10;
}

QString nomeArquivo(const QString& arquivo) {
    return QFileInfo(arquivo).fileName();
}

// Starts from a 30 x 5 mm box and then adjusts it by kind; insert replaces a key that is already
// there, so the later sizes win. A kind without a line of its own here keeps just the common keys.
QJsonObject itemPadrao(const QString& tipo, double x, double y) {
    QJsonObject o{{"tipo", tipo}, {"x", mm(x)}, {"y", mm(y)}, {"largura", 30.0}, {"altura", 5.0}};
    if (tipo == u"texto") o.insert("texto", QStringLiteral("Texto"));
    if (tipo == u"campo") o.insert("campo", QString());
    if (tipo == u"expressao") o.insert("expressao", QStringLiteral("Page"));
    if (tipo == u"imagem") {
        o.insert("arquivo", QString());
        o.insert("largura", 20.0);
        o.insert("altura", 20.0);
    }
    if (tipo == u"linha") o.insert("altura", 0.0);
    if (tipo == u"retangulo") o.insert("altura", 10.0);
    if (tipo == u"barras") {
        o.insert("simbologia", QStringLiteral("code128"));
        o.insert("texto", QStringLiteral("123456"));
        o.insert("largura", 40.0);
        o.insert("altura", 10.0);
    }
    return o;
}

} // namespace

const QStringList& TDocumentoModelo::TiposBanda() {
    static const QStringList t{"TituloRelatorio", "CabecalhoPagina", "CabecalhoColunas", "CabecalhoGrupo",
                               "Detalhe",         "RodapeGrupo",     "Sumario",          "RodapePagina"};
    return t;
}

const QStringList& TDocumentoModelo::TiposItem() {
    static const QStringList t{"texto", "campo", "expressao", "imagem", "linha", "retangulo", "barras"};
    return t;
}

// salvo_ copies the member raiz_, not the moved-from parameter, which works because raiz_ is
// declared before salvo_. A new object therefore starts as not altered, even when its file does
// not exist yet. A tree the reader refuses raises here, so no object with one is ever built.
TDocumentoModelo::TDocumentoModelo(QJsonObject raiz, QString arquivo)
    : raiz_(std::move(raiz)), salvo_(raiz_), arquivo_(std::move(arquivo)) {
    confere(raiz_, nomeArquivo(arquivo_));
}

TDocumentoModelo TDocumentoModelo::Abrir(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.exists()) throw Exception("Modelo de relatório não encontrado: " + arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception("Não foi possível abrir o modelo de relatório " + arquivo + ": " + f.errorString());
    return DeJson(f.readAll(), arquivo);
}

// The model the reader returns is dropped; the call is there for its exceptions, before the bytes
// are parsed again into the tree that is edited. The constructor then also checks the pages under
// "paginas".
TDocumentoModelo TDocumentoModelo::DeJson(const QByteArray& json, const QString& arquivo) {
    // the engine's reader names what is wrong and where
    report::TModeloRelatorio::LerJson(json, nomeArquivo(arquivo));
    return TDocumentoModelo(QJsonDocument::fromJson(json).object(), arquivo);
}

TDocumentoModelo TDocumentoModelo::Novo(const QString& arquivo) {
    return TDocumentoModelo(
        QJsonObject{{"titulo", QString()},
                    {"pagina", QJsonObject{{"tamanho", "A4"}}},
                    {"bandas",
                     QJsonArray{QJsonObject{{"tipo", "Detalhe"}, {"altura", 5.0}, {"itens", QJsonArray()}}}}},
        arquivo);
}

QByteArray TDocumentoModelo::Json() const {
    return QJsonDocument(raiz_).toJson(QJsonDocument::Indented);
}

// A file without "paginas" gives an empty array and so 0, leaving -1 as the one page to edit.
int TDocumentoModelo::Paginas() const {
    return raiz_.value(kPaginas).toArray().size();
}

// Indexes count from 0 and names from 1: page 0 titled "Resumo" reads "Página 1: Resumo".
QString TDocumentoModelo::NomePagina(int pagina) const {
    if (pagina < 0) return QString::fromUtf8("Página principal");
    const QJsonObject p = raiz_.value(kPaginas).toArray().at(pagina).toObject();
    if (p.value(u"dados").toBool()) return QString::fromUtf8("Página %1: dados da tela").arg(pagina + 1);
    const QString titulo = p.value(u"titulo").toString();
    return QString::fromUtf8("Página %1%2").arg(pagina + 1).arg(titulo.isEmpty() ? QString() : ": " + titulo);
}

bool TDocumentoModelo::PaginaEditavel(int pagina) const {
    return pagina < 0 || !raiz_.value(kPaginas).toArray().at(pagina).toObject().value(u"dados").toBool();
}

void TDocumentoModelo::SetPaginaAtual(int pagina) {
    // The range is tested before PaginaEditavel, which indexes the array and needs a valid page.
    // The page being edited is not part of an undo step.
    if (pagina < -1 || pagina >= Paginas() || !PaginaEditavel(pagina))
        throw Exception(QString::fromUtf8("Página %1 não pode ser editada").arg(pagina + 1));
    pagina_ = pagina;
}

// Reads from raiz_, also when called inside a change. The copy being changed starts equal to
// raiz_, so this is the state before the change.
QJsonArray TDocumentoModelo::bandas() const {
    if (pagina_ < 0) return raiz_.value(kBandas).toArray();
    return raiz_.value(kPaginas).toArray().at(pagina_).toObject().value(kBandas).toArray();
}

// Qt's JSON values are copies, so changing a nested object does not reach the tree. Each level is
// taken out, changed and put back: bands into the page, the page into the list, the list into the
// root.
void TDocumentoModelo::defineBandas(QJsonObject& raiz, const QJsonArray& bandas) const {
    if (pagina_ < 0) {
        raiz.insert(kBandas, bandas);
        return;
    }
    QJsonArray paginas = raiz.value(kPaginas).toArray();
    QJsonObject p = paginas.at(pagina_).toObject();
    p.insert(kBandas, bandas);
    paginas.replace(pagina_, p);
    raiz.insert(kPaginas, paginas);
}

QJsonObject TDocumentoModelo::Item(int banda, int item) const {
    return Banda(banda).value(kItens).toArray().at(item).toObject();
}

// A page under "paginas" is read as if it were a file of its own. Inheritance is by whole key: a
// page with its own "pagina" object takes nothing from the root's, not even the margins it leaves
// out.
report::TModeloRelatorio TDocumentoModelo::ler(const QJsonObject& raiz, int pagina, const QString& nome) {
    if (pagina < 0) return report::TModeloRelatorio::LerJson(QJsonDocument(raiz).toJson(), nome);
    QJsonObject o = raiz.value(kPaginas).toArray().at(pagina).toObject();
    for (const char* herdado : {"titulo", "pagina", "fonte"})
        if (!o.contains(QLatin1String(herdado)) && raiz.contains(QLatin1String(herdado)))
            o.insert(QLatin1String(herdado), raiz.value(QLatin1String(herdado)));
    return report::TModeloRelatorio::LerJson(QJsonDocument(o).toJson(), nome);
}

// Reads the root and then each page that is not a data page, just for the exceptions. A change
// made on one page is thus checked together with all the others, which matters because they
// inherit root settings.
void TDocumentoModelo::confere(const QJsonObject& raiz, const QString& nome) {
    ler(raiz, -1, nome);
    const QJsonArray paginas = raiz.value(kPaginas).toArray();
    for (int i = 0; i < paginas.size(); ++i)
        if (!paginas.at(i).toObject().value(u"dados").toBool()) ler(raiz, i, nome);
}

report::TModeloRelatorio TDocumentoModelo::Modelo() const {
    return ler(raiz_, pagina_, nomeArquivo(arquivo_));
}

// If the change or the check raises, raiz_ and both stacks stay as they were. A change that leaves
// the tree equal adds no undo step and keeps the redo stack. The lambda must write to the tree it
// receives and do a single read and write of the bands: a second bandas() call would return the
// old ones and overwrite the first edit.
template <typename F> void TDocumentoModelo::altera(F&& mudanca) {
    QJsonObject novo = raiz_;
    mudanca(novo);
    if (novo == raiz_) return;
    confere(novo, nomeArquivo(arquivo_));
    desfazer_.push_back(raiz_);
    refazer_.clear();
    raiz_ = std::move(novo);
}

// A page's own key wins, even over a different root value; a key missing from both comes back
// undefined.
QJsonValue TDocumentoModelo::Configuracao(const QString& chave) const {
    if (pagina_ >= 0) {
        const QJsonObject p = raiz_.value(kPaginas).toArray().at(pagina_).toObject();
        if (p.contains(chave)) return p.value(chave);
    }
    return raiz_.value(chave);
}

void TDocumentoModelo::DefineConfiguracao(const QString& chave, const QJsonValue& valor) {
    altera([&](QJsonObject& raiz) {
        auto define = [&](QJsonObject& o) {
            // Removing the key from a page makes it inherit the root's value again, for the keys
            // that ler() passes down.
            if (valor.isUndefined())
                o.remove(chave);
            else
                o.insert(chave, valor);
        };
        if (pagina_ < 0) {
            define(raiz);
            return;
        }
        QJsonArray paginas = raiz.value(kPaginas).toArray();
        QJsonObject p = paginas.at(pagina_).toObject();
        define(p);
        paginas.replace(pagina_, p);
        raiz.insert(kPaginas, paginas);
    });
}

void TDocumentoModelo::DefineBanda(int banda, const QString& chave, const QJsonValue& valor) {
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        QJsonObject b = bs.at(banda).toObject();
        if (valor.isUndefined())
            b.remove(chave);
        else
            b.insert(chave, valor);
        bs.replace(banda, b);
        defineBandas(raiz, bs);
    });
}

int TDocumentoModelo::AdicionaBanda(const QString& tipo, int posicao) {
    // A position outside the list is pulled to its nearest end: with 3 bands, 9 becomes 3, which
    // appends. The clamped value is what the caller gets back.
    posicao = std::clamp(posicao, 0, Bandas());
    altera([&](QJsonObject& raiz) {
        QJsonObject b{{"tipo", tipo}, {"altura", 10.0}, {"itens", QJsonArray()}};
        // a group needs the expression whose change starts it; the user names it next
        if (tipo == u"CabecalhoGrupo") b.insert("condicao", QStringLiteral("''"));
        QJsonArray bs = bandas();
        bs.insert(posicao, b);
        defineBandas(raiz, bs);
    });
    return posicao;
}

void TDocumentoModelo::RemoveBanda(int banda) {
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        bs.removeAt(banda);
        defineBandas(raiz, bs);
    });
}

// A step past either end changes nothing and returns the same place, so callers can pass the
// result on without testing it.
int TDocumentoModelo::MoveBanda(int banda, int passo) {
    const int destino = banda + passo;
    if (destino < 0 || destino >= Bandas()) return banda;
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        // destino is the final index, after the band was taken out. In a list of 3, moving band 1
        // by +1 leaves 2 bands and inserts at 2, the end.
        const QJsonValue b = bs.takeAt(banda);
        bs.insert(destino, b);
        defineBandas(raiz, bs);
    });
    return destino;
}

int TDocumentoModelo::AdicionaItem(int banda, const QString& tipo, double x, double y) {
    // Items are appended, so the count before the change is the new item's index.
    const int novo = Itens(banda);
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        QJsonObject b = bs.at(banda).toObject();
        QJsonArray itens = b.value(kItens).toArray();
        itens.append(itemPadrao(tipo, x, y));
        b.insert(kItens, itens);
        bs.replace(banda, b);
        defineBandas(raiz, bs);
    });
    return novo;
}

namespace {

// Runs `f` over the chosen items of one band of `raiz`'s page bands.
template <typename F> QJsonArray comItens(QJsonArray bs, int banda, const QList<int>& itens, F&& f) {
    QJsonObject b = bs.at(banda).toObject();
    QJsonArray lista = b.value(kItens).toArray();
    for (int i : itens) {
        QJsonObject o = lista.at(i).toObject();
        f(o);
        lista.replace(i, o);
    }
    b.insert(kItens, lista);
    bs.replace(banda, b);
    return bs;
}

} // namespace

void TDocumentoModelo::RemoveItens(int banda, QList<int> itens) {
    // Highest index first, so a removal does not shift those still to go: for 1 and 3, item 3
    // leaves and 1 is still in place. The indexes must be distinct, since a repeated one would
    // take the next item too.
    std::sort(itens.begin(), itens.end(), std::greater<>());
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        QJsonObject b = bs.at(banda).toObject();
        QJsonArray lista = b.value(kItens).toArray();
        for (int i : itens)
            lista.removeAt(i);
        b.insert(kItens, lista);
        bs.replace(banda, b);
        defineBandas(raiz, bs);
    });
}

void TDocumentoModelo::DefineItem(int banda, int item, const QString& chave, const QJsonValue& valor) {
    altera([&](QJsonObject& raiz) {
        defineBandas(raiz, comItens(bandas(), banda, {item}, [&](QJsonObject& o) {
                         if (valor.isUndefined())
                             o.remove(chave);
                         else
                             o.insert(chave, valor);
                     }));
    });
}

// Each item stops at 0 on its own: with dx = -10, items at x = 5 and x = 20 end at 0 and 10. The
// whole selection moves in one undo step.
void TDocumentoModelo::DeslocaItens(int banda, const QList<int>& itens, double dx, double dy) {
    altera([&](QJsonObject& raiz) {
        defineBandas(raiz, comItens(bandas(), banda, itens, [&](QJsonObject& o) {
                         o.insert("x", mm(std::max(0.0, o.value(u"x").toDouble() + dx)));
                         o.insert("y", mm(std::max(0.0, o.value(u"y").toDouble() + dy)));
                     }));
    });
}

// `dl` and `da` are added to the present size, not a new size; a side shrinks to 0 at the least.
void TDocumentoModelo::RedimensionaItens(int banda, const QList<int>& itens, double dl, double da) {
    altera([&](QJsonObject& raiz) {
        defineBandas(raiz, comItens(bandas(), banda, itens, [&](QJsonObject& o) {
                         o.insert("largura", mm(std::max(0.0, o.value(u"largura").toDouble() + dl)));
                         o.insert("altura", mm(std::max(0.0, o.value(u"altura").toDouble() + da)));
                     }));
    });
}

QList<int> TDocumentoModelo::CopiaItens(int banda, const QList<int>& itens) {
    QList<int> novos;
    altera([&](QJsonObject& raiz) {
        QJsonArray bs = bandas();
        QJsonObject b = bs.at(banda).toObject();
        QJsonArray lista = b.value(kItens).toArray();
        for (int i : itens) {
            QJsonObject o = lista.at(i).toObject();
            o.insert("x", mm(o.value(u"x").toDouble() + 2));
            o.insert("y", mm(o.value(u"y").toDouble() + 2));
            // Taken before the append, so it is the index the copy gets. Copies go to the end,
            // which keeps the original indexes valid through the loop.
            novos << int(lista.size());
            lista.append(o);
        }
        b.insert(kItens, lista);
        bs.replace(banda, b);
        defineBandas(raiz, bs);
    });
    return novos;
}

void TDocumentoModelo::AlinhaItens(int banda, const QList<int>& itens, TAlinhamento a) {
    if (itens.size() < 2) return;
    // The edges are read before the change, from the first item in the list's order, so the order
    // of choice decides which item stays put.
    const QJsonObject base = Item(banda, itens.first());
    const double x = base.value(u"x").toDouble(), y = base.value(u"y").toDouble();
    const double l = base.value(u"largura").toDouble(), h = base.value(u"altura").toDouble();
    altera([&](QJsonObject& raiz) {
        defineBandas(raiz, comItens(bandas(), banda, itens, [&](QJsonObject& o) {
                         const double ol = o.value(u"largura").toDouble(), oh = o.value(u"altura").toDouble();
                         switch (a) {
                         case TAlinhamento::Esquerda:
                             o.insert("x", x);
                             break;
                         case TAlinhamento::Direita:
                             // Right edges meet: a base at x = 10 with width 30 puts an item of
                             // width 20 at 10 + 30 - 20 = 20. Centring the same two gives 10 + (30
                             // - 20) / 2 = 15.
                             o.insert("x", mm(x + l - ol));
                             break;
                         case TAlinhamento::Topo:
                             o.insert("y", y);
                             break;
                         case TAlinhamento::Base:
                             o.insert("y", mm(y + h - oh));
                             break;
                         case TAlinhamento::CentroHorizontal:
                             o.insert("x", mm(x + (l - ol) / 2));
                             break;
                         case TAlinhamento::CentroVertical:
                             o.insert("y", mm(y + (h - oh) / 2));
                             break;
                         }
                     }));
    });
}

// The restored tree passed the check when it was current, so it is not checked again. salvo_ is
// not touched: going back to the saved state makes the document unaltered again.
void TDocumentoModelo::Desfazer() {
    if (desfazer_.empty()) return;
    refazer_.push_back(raiz_);
    raiz_ = desfazer_.back();
    desfazer_.pop_back();
}

void TDocumentoModelo::Refazer() {
    if (refazer_.empty()) return;
    desfazer_.push_back(raiz_);
    raiz_ = refazer_.back();
    refazer_.pop_back();
}

void TDocumentoModelo::Salvar() {
    if (arquivo_.isEmpty())
        throw Exception(QString::fromUtf8("Modelo sem arquivo: informe o nome para salvar"));
    QFile atual(arquivo_);
    if (atual.exists()) {
        if (!atual.open(QIODevice::ReadOnly))
            throw Exception("Não foi possível ler o modelo " + arquivo_ +
                            " para guardar a cópia: " + atual.errorString());
        // The copy is made from what is on disk now, before the new content replaces it, and each
        // save overwrites the previous .bak.
        os::GravarArquivo(arquivo_ + ".bak", atual.readAll());
    }
    os::GravarArquivo(arquivo_, Json(), os::TGravacaoArquivo::CriaPasta);
    // Last, so that if a write raises the document still counts as altered.
    salvo_ = raiz_;
}

} // namespace qelt::designer
