#pragma once
#include <QColor>
#include <QString>
#include <vector>

namespace qelt::report {

// A report template as loaded from its file (format described in Relatorio/LEIAME.md).
// Positions and sizes are in millimetres.

enum class TTipoItem { tiTexto, tiCampo, tiExpressao, tiImagem, tiLinha, tiRetangulo, tiBarras };
enum class TTipoBanda {
    tbTituloRelatorio,
    tbCabecalhoPagina,
    tbCabecalhoColunas,
    tbCabecalhoGrupo,
    tbDetalhe,
    tbRodapeGrupo,
    tbSumario,
    tbRodapePagina
};

struct TItemRelatorio {
    TTipoItem Tipo = TTipoItem::tiTexto;
    double X = 0, Y = 0, Largura = 0, Altura = 0;
    QString Texto;           // texto: with [expressions]; campo: "dataset.FIELD"; expressao: the expression
    QString Formato;         // "0.00", "#,##0.00", "dd/MM/yyyy"...
    QString Arquivo;         // imagem: a file below the program folder, or empty with Texto naming a field
    QString Simbologia;      // barras: code128, ean13, ean8, itf, code39, qrcode
    bool TextoBarras = true; // barras: the digits under the bars
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    QString Familia;    // empty: the report's
    double Tamanho = 0; // points; 0: the report's
    bool Negrito = false, Italico = false, Sublinhado = false;
    bool QuebraLinha = false;
    bool Borda = false;
    QColor Cor = Qt::black;
    QColor Fundo;           // invalid: transparent
    double Espessura = 0.2; // lines and borders, mm
};

struct TBandaRelatorio {
    TTipoBanda Tipo = TTipoBanda::tbDetalhe;
    double Altura = 5;
    QString DataSet;         // detail and column header: the dataset that drives the rows
    QString Condicao;        // group header: the expression whose change starts a group
    bool NovaPagina = false; // group header: each group on a page of its own
    // detail: labels side by side, Colunas of them a row, each LarguraColuna from the last
    // (0: the printable width shared out)
    int Colunas = 1;
    double LarguraColuna = 0;
    std::vector<TItemRelatorio> Itens;
};

struct TModeloRelatorio {
    QString Nome;
    QString Titulo;
    QString TamanhoPagina = "A4"; // A4, 80mm, 58mm, or "personalizado" with the sizes below
    double LarguraPersonalizada = 0, AlturaPersonalizada = 0; // mm
    bool Paisagem = false;
    double MargemEsquerda = 10, MargemDireita = 10, MargemSuperior = 10, MargemInferior = 10;
    QString Familia = "DejaVu Sans";
    double Tamanho = 9;
    std::vector<TBandaRelatorio> Bandas;

    const TBandaRelatorio* Banda(TTipoBanda tipo) const;
    std::vector<const TBandaRelatorio*> Bandas_(TTipoBanda tipo) const;
    // Paper width in mm for the page size; receipts (80mm, 58mm) grow in height.
    double LarguraPapel() const;
    double AlturaPapel() const; // 0 for a receipt roll
    bool Bobina() const { return AlturaPapel() == 0; }

    // Reads a template; raises qelt::Exception with the file's name on a malformed file.
    static TModeloRelatorio LerArquivo(const QString& arquivo);
    static TModeloRelatorio LerJson(const QByteArray& json, const QString& nome);
};

} // namespace qelt::report
