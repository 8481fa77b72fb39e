/*
 * Lays a report template out band by band, in millimetres, over the rows of its master dataset.
 * Executar drives the run: it opens a page, walks the master rows, breaks groups, prints details
 * and summaries and closes the last page, while the band methods share the vertical position and
 * start a new page when a band does not fit. Each band hands its items to desenhaItem, which calls
 * back into Valor and Agregado for their contents. Aggregates read the rows escopo_ points at, so
 * it has to be set before a band is drawn.
 */
#include "platform/report/Renderizador.h"

#include "platform/Exception.h"
#include "platform/data/DataSet.h"
#include "platform/os/Os.h"
#include "platform/os/RelogioLoja.h"
#include "platform/report/PinturaItem.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTime>

namespace qelt::report {

// Keeps references, not copies: the template and both maps must outlive the renderer.
TRenderizador::TRenderizador(const TModeloRelatorio& modelo, const QMap<QString, data::TDataSet*>& datasets,
                             const QMap<QString, QVariant>& variaveis)
    : m_(modelo), datasets_(datasets), variaveis_(variaveis) {}

// Keys are matched in upper case, so the map has to be filled that way. A name that was not bound
// raises instead of giving a null pointer to the caller.
data::TDataSet* TRenderizador::dataset(const QString& nome) const {
    data::TDataSet* ds = datasets_.value(nome.toUpper());
    if (!ds) throw Exception("Dataset \"" + nome + "\" não informado ao relatório " + m_.Nome);
    return ds;
}

// Built-in names win over variables of the same name, and variables win over dataset fields. What
// remains must be "dataset.field", split at the first dot, and is read from the dataset's current
// row. A closed or empty dataset gives a null value, while an unknown name raises.
QVariant TRenderizador::Valor(const QString& nome) {
    const QString n = nome.toUpper();
    if (n == "PAGE" || n == "PAGE#") return pagina_;
    if (n == "TOTALPAGES" || n == "TOTALPAGES#") return total_;
    if (n == "LINE" || n == "LINE#") return linha_;
    if (n == "DATE") return os::RelogioDoProcesso().Hoje();
    if (n == "TIME") return os::RelogioDoProcesso().Hora().toString("hh:mm:ss");
    if (variaveis_.contains(n)) return variaveis_.value(n);
    const qsizetype ponto = nome.indexOf('.');
    if (ponto < 0) throw Exception("Variável \"" + nome + "\" desconhecida no relatório " + m_.Nome);
    data::TDataSet* ds = dataset(nome.left(ponto));
    if (!ds->Active() || ds->IsEmpty()) return QVariant();
    return ds->FieldByName(nome.mid(ponto + 1)).Value();
}

// Reads rows by index, so the dataset's cursor stays where it is and a total can be taken in the
// middle of the master loop. Nulls are skipped: over 10, null and 20, SUM is 30 and AVG is 15, yet
// COUNT is 3, as it returns the size of the scope without looking at the field.
QVariant TRenderizador::Agregado(const QString& funcao, const QString& campo) {
    const std::vector<int> vazio;
    const std::vector<int>& linhas = escopo_ ? *escopo_ : vazio;
    if (funcao == "COUNT") return static_cast<int>(linhas.size());
    const qsizetype ponto = campo.indexOf('.');
    if (ponto < 0)
        throw Exception("Agregado " + funcao + "(" + campo + ") sem dataset no relatório " + m_.Nome);
    data::TDataSet* ds = datasets_.value(campo.left(ponto).toUpper());
    if (!ds && mestre_) return 0.0; // a summary dataset the screen does not give sums to nothing
    if (!ds) ds = dataset(campo.left(ponto));
    // Another dataset than the detail's (a summary listing) is summed over all its rows.
    std::vector<int> todasDoOutro;
    const std::vector<int>* escolhidas = &linhas;
    if (ds != mestre_) {
        if (ds->Active())
            for (int i = 0; i < ds->RecordCount(); ++i)
                todasDoOutro.push_back(i);
        escolhidas = &todasDoOutro;
    }
    const int indice = ds->FieldByName(campo.mid(ponto + 1)).Index();
    double soma = 0, minimo = 0, maximo = 0;
    int n = 0;
    for (int linha : *escolhidas) {
        const QVariant v = ds->RowValue(linha, indice);
        if (v.isNull()) continue;
        const double d = v.toDouble();
        // The first value that is not null seeds both limits; starting from 0 would make the
        // minimum of 5 and 8 come out as 0.
        minimo = n == 0 ? d : std::min(minimo, d);
        maximo = n == 0 ? d : std::max(maximo, d);
        soma += d;
        ++n;
    }
    if (funcao == "SUM") return soma;
    if (funcao == "AVG") return n ? soma / n : 0.0;
    if (funcao == "MIN") return minimo;
    if (funcao == "MAX") return maximo;
    throw Exception("Função " + funcao + " desconhecida no relatório " + m_.Nome);
}

// Works the text out even without a painter, so the layout run meets the same missing fields and
// datasets as the drawing run.
void TRenderizador::desenhaItem(const TItemRelatorio& it, double yBanda) {
    // Millimetres to device units: with a left margin of 10, dx_ 50, X 5 and 4 units per mm, the
    // left edge is (10 + 50 + 5) * 4 = 260.
    const QRectF r((m_.MargemEsquerda + dx_ + it.X) * ppm_, (yBanda + it.Y) * ppm_, it.Largura * ppm_,
                   it.Altura * ppm_);
    QString texto;
    switch (it.Tipo) {
    case TTipoItem::tiTexto:
        texto = ExpandirTexto(it.Texto, *this, it.Formato);
        break;
    case TTipoItem::tiCampo: {
        QString formato = it.Formato;
        const qsizetype ponto = it.Texto.indexOf('.');
        // A format set on the item wins; only without one does the field's own display format
        // apply.
        if (formato.isEmpty() && ponto > 0) {
            data::TDataSet* ds = dataset(it.Texto.left(ponto));
            if (data::TField* f = ds->FindField(it.Texto.mid(ponto + 1))) formato = f->DisplayFormat;
        }
        texto = FormatarValor(Valor(it.Texto), formato);
        break;
    }
    case TTipoItem::tiExpressao:
        texto = FormatarValor(AvaliarExpressao(it.Texto, *this), it.Formato);
        break;
    default:
        break;
    }
    if (coletaBanda_ && !texto.isEmpty()) {
        // numbers and dates of fields and expressions stay numbers and dates in a sheet
        QVariant valor = texto;
        if (it.Tipo == TTipoItem::tiCampo || it.Tipo == TTipoItem::tiExpressao) {
            // Read a second time because texto is already formatted for print, and a sheet needs
            // the raw value.
            const QVariant bruto =
                it.Tipo == TTipoItem::tiCampo ? Valor(it.Texto) : AvaliarExpressao(it.Texto, *this);
            switch (bruto.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                valor = bruto;
                break;
            default:
                break;
            }
        }
        celulas_->push_back({bandaAtual_, it.Y, dx_ + it.X, valor});
    }
    // Comes after the collecting above, so a run without a painter can still fill the cells.
    if (!p_) return;
    TConteudoItem conteudo{texto, {}, {}};
    if (it.Tipo == TTipoItem::tiImagem) {
        if (!it.Arquivo.isEmpty()) {
            const QString caminho =
                QDir::isAbsolutePath(it.Arquivo) ? it.Arquivo : os::ProgramFolder() + "/" + it.Arquivo;
            conteudo.Imagem.load(caminho);
        } else {
            // A bracketed name is a field or variable: "[a.b]" is looked up as "a.b". Bytes are
            // decoded as a picture, and any other non-empty value is taken as a file path.
            const QVariant v =
                it.Texto.startsWith('[') ? Valor(it.Texto.mid(1, it.Texto.size() - 2)) : QVariant();
            if (v.typeId() == QMetaType::QByteArray)
                conteudo.Imagem.loadFromData(v.toByteArray());
            else if (!v.toString().isEmpty())
                conteudo.Imagem.load(v.toString());
        }
    } else if (it.Tipo == TTipoItem::tiBarras) {
        conteudo.Barras = ExpandirTexto(it.Texto, *this);
    }
    PintarItem(*p_, it, r, ppm_, m_, conteudo);
}

// Draws at the given height without moving y_ or testing for space; the callers do both. The band
// number also rises for bands that are not collected, so the numbers in the cells may have gaps
// but keep the print order.
void TRenderizador::desenhaBandaEm(const TBandaRelatorio& banda, double y) {
    const bool repetida =
        (banda.Tipo == TTipoBanda::tbCabecalhoPagina || banda.Tipo == TTipoBanda::tbCabecalhoColunas) &&
        pagina_ > 1;
    coletaBanda_ = celulas_ && !repetida && banda.Tipo != TTipoBanda::tbRodapePagina;
    ++bandaAtual_;
    for (const TItemRelatorio& it : banda.Itens)
        desenhaItem(it, y);
    coletaBanda_ = false;
}

// Moves below a row of labels, full or not. With 3 columns and 4 labels, the fourth leaves coluna_
// at 1 and y_ still at the top of its row; this adds the missing height. Does nothing when no row
// is open.
void TRenderizador::fechaColunas() {
    if (coluna_ == 0) return;
    coluna_ = 0;
    y_ += alturaLinha_;
    yMaximo_ = std::max(yMaximo_, y_);
}

void TRenderizador::desenhaDetalhe(const TBandaRelatorio& banda) {
    if (banda.Colunas <= 1) {
        desenhaBanda(banda);
        return;
    }
    // Space is tested only for the first label of a row, since a page break halfway would split
    // the row.
    if (coluna_ == 0) cabe(banda.Altura);
    // Without a width of its own, a column takes an equal share of the printable width: 210 mm
    // paper with 10 mm margins and 2 columns gives steps of 95 mm.
    const double passo = banda.LarguraColuna > 0
                             ? banda.LarguraColuna
                             : (m_.LarguraPapel() - m_.MargemEsquerda - m_.MargemDireita) / banda.Colunas;
    dx_ = coluna_ * passo;
    desenhaBandaEm(banda, y_);
    dx_ = 0;
    alturaLinha_ = banda.Altura;
    if (++coluna_ == banda.Colunas) fechaColunas();
}

void TRenderizador::desenhaBanda(const TBandaRelatorio& banda) {
    fechaColunas(); // any other band starts below a row of labels
    cabe(banda.Altura);
    desenhaBandaEm(banda, y_);
    y_ += banda.Altura;
    yMaximo_ = std::max(yMaximo_, y_);
}

// Tests once: a band taller than the page gets a fresh page and is drawn there anyway. A roll has
// no page end, so it never breaks. The small tolerance keeps rounding in the summed heights from
// pushing out a band that fits exactly.
void TRenderizador::cabe(double altura) {
    if (m_.Bobina() || y_ + altura <= limite_ + 1e-6) return;
    fechaPagina();
    iniciaPagina(false);
}

void TRenderizador::iniciaPagina(bool primeira) {
    if (!primeira && novaPagina_) novaPagina_();
    ++pagina_;
    y_ = m_.MargemSuperior;
    const TBandaRelatorio* rodape = m_.Banda(TTipoBanda::tbRodapePagina);
    // The footer's height is set aside in advance: 297 mm paper, a bottom margin of 10 and a
    // footer of 8 leave bands room down to 279.
    limite_ = m_.AlturaPapel() - m_.MargemInferior - (rodape ? rodape->Altura : 0);
    auto desenhaFixa = [this](TTipoBanda tipo) {
        if (const TBandaRelatorio* b = m_.Banda(tipo)) {
            // A page may break while a group footer is waiting to be drawn. The scope is put back
            // afterwards, or that footer would total all the rows read so far instead of its
            // group's.
            std::vector<int>* anterior = escopo_;
            escopo_ = &todas_;
            desenhaBandaEm(*b, y_);
            y_ += b->Altura;
            escopo_ = anterior;
        }
    };
    if (primeira) desenhaFixa(TTipoBanda::tbTituloRelatorio);
    desenhaFixa(TTipoBanda::tbCabecalhoPagina);
    desenhaFixa(TTipoBanda::tbCabecalhoColunas);
}

// On sheets the footer has a fixed place above the bottom margin; on a roll it follows the last
// band and adds to the length.
void TRenderizador::fechaPagina() {
    const TBandaRelatorio* rodape = m_.Banda(TTipoBanda::tbRodapePagina);
    if (!rodape) return;
    if (m_.Bobina()) {
        desenhaBandaEm(*rodape, y_);
        y_ += rodape->Altura;
        yMaximo_ = std::max(yMaximo_, y_);
    } else {
        desenhaBandaEm(*rodape, m_.AlturaPapel() - m_.MargemInferior - rodape->Altura);
    }
}

void TRenderizador::Executar(QPainter* painter, double pontosPorMm, int totalPaginas,
                             const std::function<void()>& novaPagina) {
    p_ = painter;
    ppm_ = pontosPorMm;
    total_ = totalPaginas;
    novaPagina_ = novaPagina;
    // Everything counted is reset, so the same object can run again, for example to draw after
    // counting the pages.
    pagina_ = 0;
    linha_ = 0;
    yMaximo_ = 0;
    bandaAtual_ = 0;
    coluna_ = 0;
    dx_ = 0;
    todas_.clear();

    const TBandaRelatorio* detalhe = m_.Banda(TTipoBanda::tbDetalhe);
    const auto cabecalhos = m_.Bandas_(TTipoBanda::tbCabecalhoGrupo);
    const auto rodapes = m_.Bandas_(TTipoBanda::tbRodapeGrupo);
    // Without a detail band bound to a dataset there is no master: the row loop is skipped and
    // only the fixed bands and summaries print.
    mestre_ = detalhe && !detalhe->DataSet.isEmpty() ? dataset(detalhe->DataSet) : nullptr;
    // A later detail band over another dataset prints that dataset's rows under each master row:
    // the caller keeps it on the master's rows (reopened as the master scrolls).
    std::vector<std::pair<const TBandaRelatorio*, data::TDataSet*>> subdetalhes;
    for (const TBandaRelatorio* b : m_.Bandas_(TTipoBanda::tbDetalhe))
        if (b != detalhe && !b->DataSet.isEmpty())
            if (data::TDataSet* ds = dataset(b->DataSet); ds && ds != mestre_) subdetalhes.push_back({b, ds});
    std::vector<std::vector<int>> grupos(cabecalhos.size());
    std::vector<QVariant> valores(cabecalhos.size());

    iniciaPagina(true);
    auto fechaGrupos = [&](size_t desde) {
        // Closes from the innermost group outwards, pairing footers with headers by index. The
        // master already stands on the next group's first row here, so totals depend on the
        // collected row indices, not on the cursor.
        for (size_t i = grupos.size(); i-- > desde;) {
            escopo_ = &grupos[i];
            if (i < rodapes.size()) desenhaBanda(*rodapes[i]);
            grupos[i].clear();
        }
    };
    if (mestre_ && mestre_->Active()) {
        const int posicao = mestre_->RecNo();
        mestre_->First();
        bool primeira = true;
        while (!mestre_->Eof()) {
            // The outermost group whose value changed closes the groups inside it.
            size_t muda = cabecalhos.size();
            // Every condition is evaluated, even after a change is found, to keep valores current.
            // With city outside and district inside, a new district gives muda 1 and reopens only
            // the district; a new city gives 0 and reopens both.
            for (size_t i = 0; i < cabecalhos.size(); ++i) {
                const QVariant v = AvaliarExpressao(cabecalhos[i]->Condicao, *this);
                if (primeira || v != valores[i]) {
                    muda = std::min(muda, i);
                }
                valores[i] = v;
            }
            if (!primeira) fechaGrupos(muda);
            // Needed before a forced page: a row of labels left open would add its height to the
            // top of the new page.
            if (muda < cabecalhos.size()) fechaColunas();
            for (size_t i = muda; i < cabecalhos.size(); ++i) {
                if (cabecalhos[i]->NovaPagina && !primeira && !m_.Bobina()) {
                    fechaPagina();
                    iniciaPagina(false);
                }
                escopo_ = &todas_;
                desenhaBanda(*cabecalhos[i]);
            }
            primeira = false;
            // RecNo counts from 1 and RowValue from 0. The index is stored before the detail is
            // drawn, so running totals include the current row.
            const int linha = mestre_->RecNo() - 1;
            todas_.push_back(linha);
            for (auto& g : grupos)
                g.push_back(linha);
            ++linha_;
            escopo_ = &todas_;
            desenhaDetalhe(*detalhe);
            for (const auto& [banda, ds] : subdetalhes) {
                if (!ds->Active()) continue;
                for (ds->First(); !ds->Eof(); ds->Next())
                    desenhaBanda(*banda);
            }
            mestre_->Next();
        }
        if (!primeira) fechaGrupos(0);
        // Gives the calling screen its current row back.
        if (posicao > 0) mestre_->SetRecNo(posicao);
    }
    escopo_ = &todas_;
    // With no summary to close it, an open row of labels would otherwise be overprinted by a
    // roll's footer.
    fechaColunas();
    for (const TBandaRelatorio* sumario : m_.Bandas_(TTipoBanda::tbSumario)) {
        if (sumario->DataSet.isEmpty()) {
            desenhaBanda(*sumario);
            continue;
        }
        // a summary over a dataset of its own: one band for each of its rows; a screen that
        // shares the template without that dataset prints none
        data::TDataSet* ds = datasets_.value(sumario->DataSet.toUpper());
        if (!ds || !ds->Active()) continue;
        const int posicao = ds->RecNo();
        for (ds->First(); !ds->Eof(); ds->Next())
            desenhaBanda(*sumario);
        if (posicao > 0) ds->SetRecNo(posicao);
    }
    escopo_ = &todas_;
    fechaPagina();
    escopo_ = nullptr;
    // The used height ends with the bottom margin, so a roll measured by it is not cut right at
    // the last band.
    yMaximo_ += m_.MargemInferior;
}

} // namespace qelt::report
