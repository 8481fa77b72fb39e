/*
 * Reads a JSON report template into a TModeloRelatorio and answers questions about its bands and
 * paper. LerArquivo reads the bytes and LerJson does the work: page and margins first, then the
 * default font, then the bands, with lerItem building the items of each. Names in the file are
 * matched against the constant tables below, and an unknown type or page size stops the load
 * through erro. Most other missing keys fall back to a default. The paper methods work from the
 * size, the custom measures and the orientation set during that load.
 */
#include "platform/report/ModeloRelatorio.h"

#include "platform/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace qelt::report {

namespace {

struct NomeBanda {
    const char* nome;
    TTipoBanda tipo;
};
// Band names as the file writes them, matched with exact case. A new band type needs a row here,
// or LerJson refuses templates that use it.
constexpr std::array<NomeBanda, 8> kBandas{{
    {"TituloRelatorio", TTipoBanda::tbTituloRelatorio},
    {"CabecalhoPagina", TTipoBanda::tbCabecalhoPagina},
    {"CabecalhoColunas", TTipoBanda::tbCabecalhoColunas},
    {"CabecalhoGrupo", TTipoBanda::tbCabecalhoGrupo},
    {"Detalhe", TTipoBanda::tbDetalhe},
    {"RodapeGrupo", TTipoBanda::tbRodapeGrupo},
    {"Sumario", TTipoBanda::tbSumario},
    {"RodapePagina", TTipoBanda::tbRodapePagina},
}};

struct NomeItem {
    const char* nome;
    TTipoItem tipo;
};
constexpr std::array<NomeItem, 7> kItens{{
    {"texto", TTipoItem::tiTexto},
    {"campo", TTipoItem::tiCampo},
    {"expressao", TTipoItem::tiExpressao},
    {"imagem", TTipoItem::tiImagem},
    {"linha", TTipoItem::tiLinha},
    {"retangulo", TTipoItem::tiRetangulo},
    {"barras", TTipoItem::tiBarras},
}};

// Sizes in mm, upright. A height of 0 marks a roll, and Bobina() rests on that value.
struct Papel {
    const char* nome;
    double largura, altura;
};
constexpr std::array<Papel, 3> kPapeis{{{"A4", 210, 297}, {"80mm", 80, 0}, {"58mm", 58, 0}}};

// Does not return, so callers go on without a check of their own after it. nome is the template's
// name, which tells the user which file to correct.
[[noreturn]] void erro(const QString& nome, const QString& motivo) {
    throw Exception("Modelo de relatório inválido (" + nome + "): " + motivo);
}

// Gives the parser's error code a Portuguese wording for the message; codes not listed get a
// general one.
QString motivoJson(QJsonParseError::ParseError e) {
    switch (e) {
    case QJsonParseError::UnterminatedObject:
        return "objeto sem fechamento";
    case QJsonParseError::MissingNameSeparator:
        return "falta ':' depois de um nome";
    case QJsonParseError::UnterminatedArray:
        return "lista sem fechamento";
    case QJsonParseError::MissingValueSeparator:
        return "falta ',' entre valores";
    case QJsonParseError::IllegalValue:
        return "valor inválido";
    case QJsonParseError::TerminationByNumber:
        return "termina num número";
    case QJsonParseError::IllegalNumber:
        return "número inválido";
    case QJsonParseError::IllegalEscapeSequence:
        return "sequência de escape inválida";
    case QJsonParseError::IllegalUTF8String:
        return "texto que não é UTF-8";
    case QJsonParseError::UnterminatedString:
        return "texto sem aspas de fechamento";
    case QJsonParseError::MissingObject:
        return "falta o objeto";
    case QJsonParseError::DeepNesting:
        return "níveis demais";
    case QJsonParseError::DocumentTooLarge:
        return "arquivo grande demais";
    case QJsonParseError::GarbageAtEnd:
        return "sobra texto depois do fim";
    default:
        return "erro de leitura";
    }
}

// An empty or unknown word means left. The vertical placement is centred in each case.
Qt::Alignment alinhamento(const QString& a) {
    const QString v = a.toLower();
    Qt::Alignment h = Qt::AlignLeft;
    if (v == "centro")
        h = Qt::AlignHCenter;
    else if (v == "direita")
        h = Qt::AlignRight;
    return h | Qt::AlignVCenter;
}

// Builds one item from its JSON object. Just the type is checked; a missing number reads as 0 and
// a missing text as empty, which later code takes as "use the report's own" for the font.
TItemRelatorio lerItem(const QJsonObject& o, const QString& nome) {
    TItemRelatorio it;
    const QString tipo = o.value("tipo").toString();
    bool achou = false;
    for (const NomeItem& n : kItens) {
        if (tipo == QLatin1String(n.nome)) {
            it.Tipo = n.tipo;
            achou = true;
        }
    }
    if (!achou) erro(nome, "tipo de item desconhecido \"" + tipo + "\"");
    it.X = o.value("x").toDouble();
    it.Y = o.value("y").toDouble();
    it.Largura = o.value("largura").toDouble();
    it.Altura = o.value("altura").toDouble();
    // The key that holds the content depends on the type, but the result goes into Texto either
    // way.
    it.Texto = o.value(it.Tipo == TTipoItem::tiCampo       ? "campo"
                       : it.Tipo == TTipoItem::tiExpressao ? "expressao"
                                                           : "texto")
                   .toString();
    // A picture or bar code may name a field instead. It is stored as a bracketed expression, the
    // form ExpandirTexto replaces: "campo": "Itens.EAN" becomes "[Itens.EAN]". It wins over a
    // "texto" key.
    if (it.Tipo == TTipoItem::tiImagem || it.Tipo == TTipoItem::tiBarras) {
        if (o.contains("campo")) it.Texto = "[" + o.value("campo").toString() + "]";
    }
    it.Formato = o.value("formato").toString();
    it.Arquivo = o.value("arquivo").toString();
    // Kept in lower case because PintarItem compares it with "qrcode" exactly.
    it.Simbologia = o.value("simbologia").toString("code128").toLower();
    it.TextoBarras = o.value("textoBarras").toBool(true);
    it.Alinhamento = alinhamento(o.value("alinhamento").toString());
    it.Familia = o.value("fonte").toString();
    it.Tamanho = o.value("tamanho").toDouble();
    it.Negrito = o.value("negrito").toBool();
    it.Italico = o.value("italico").toBool();
    it.Sublinhado = o.value("sublinhado").toBool();
    it.QuebraLinha = o.value("quebra").toBool();
    it.Borda = o.value("borda").toBool();
    // Colours and thickness are set when the key is present, so that an absent one keeps the
    // default of the struct: black, transparent and 0.2 mm.
    if (o.contains("cor")) it.Cor = QColor(o.value("cor").toString());
    if (o.contains("fundo")) it.Fundo = QColor(o.value("fundo").toString());
    if (o.contains("espessura")) it.Espessura = o.value("espessura").toDouble();
    return it;
}

} // namespace

// First band of the type, or null when the template has none. The pointer leads into Bandas and is
// good until that vector changes or the model goes away.
const TBandaRelatorio* TModeloRelatorio::Banda(TTipoBanda tipo) const {
    for (const TBandaRelatorio& b : Bandas)
        if (b.Tipo == tipo) return &b;
    return nullptr;
}

std::vector<const TBandaRelatorio*> TModeloRelatorio::Bandas_(TTipoBanda tipo) const {
    std::vector<const TBandaRelatorio*> r;
    for (const TBandaRelatorio& b : Bandas)
        if (b.Tipo == tipo) r.push_back(&b);
    return r;
}

// The orientation is already applied in the result: A4 in landscape gives 297 here and 210 in
// AlturaPapel. A roll has no height to swap, so 80mm stays 80 wide in both orientations. Keep the
// two methods in step, as they must swap under the same conditions.
double TModeloRelatorio::LarguraPapel() const {
    if (LarguraPersonalizada > 0) return Paisagem ? AlturaPersonalizada : LarguraPersonalizada;
    for (const Papel& p : kPapeis)
        if (TamanhoPagina.compare(QLatin1String(p.nome), Qt::CaseInsensitive) == 0)
            return Paisagem && p.altura > 0 ? p.altura : p.largura;
    return 210;
}

double TModeloRelatorio::AlturaPapel() const {
    if (LarguraPersonalizada > 0) return Paisagem ? LarguraPersonalizada : AlturaPersonalizada;
    for (const Papel& p : kPapeis)
        if (TamanhoPagina.compare(QLatin1String(p.nome), Qt::CaseInsensitive) == 0)
            return Paisagem && p.altura > 0 ? p.largura : p.altura;
    return 297;
}

TModeloRelatorio TModeloRelatorio::LerArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception("Não foi possível abrir o modelo de relatório " + arquivo);
    // From here on errors carry the bare file name, while the failure to open above shows the full
    // path.
    return LerJson(f.readAll(), QFileInfo(arquivo).fileName());
}

// Returns a complete model or raises; no half-read template reaches the caller.
TModeloRelatorio TModeloRelatorio::LerJson(const QByteArray& json, const QString& nome) {
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError)
        erro(nome,
             "não é um JSON válido (" + motivoJson(pe.error) + ") na posição " + QString::number(pe.offset));
    if (!doc.isObject()) erro(nome, "o arquivo não é um objeto JSON");
    const QJsonObject raiz = doc.object();
    TModeloRelatorio m;
    m.Nome = nome;
    m.Titulo = raiz.value("titulo").toString();
    const QJsonObject pagina = raiz.value("pagina").toObject();
    // Either key makes the page a custom one, and both are then required: the absent one reads as
    // 0 and fails the range check. The minimum of 10 also keeps a custom page from having the
    // height 0 that means a roll.
    if (pagina.contains("largura") || pagina.contains("altura")) {
        // a label sheet or a flyer of its own size
        m.TamanhoPagina = QStringLiteral("personalizado");
        m.LarguraPersonalizada = pagina.value("largura").toDouble();
        m.AlturaPersonalizada = pagina.value("altura").toDouble();
        if (m.LarguraPersonalizada < 10 || m.AlturaPersonalizada < 10 || m.LarguraPersonalizada > 2000 ||
            m.AlturaPersonalizada > 2000)
            erro(nome, "página personalizada precisa de largura e altura entre 10 e 2000 mm");
    } else {
        m.TamanhoPagina = pagina.value("tamanho").toString("A4");
        bool papelConhecido = false;
        for (const Papel& p : kPapeis)
            papelConhecido |= m.TamanhoPagina.compare(QLatin1String(p.nome), Qt::CaseInsensitive) == 0;
        if (!papelConhecido) erro(nome, "tamanho de página desconhecido \"" + m.TamanhoPagina + "\"");
    }
    // Must be set before Bobina() is asked below, since the paper size depends on it.
    m.Paisagem = pagina.value("orientacao").toString() == "paisagem";
    const QJsonArray margens = pagina.value("margens").toArray();
    // The order is left, top, right, bottom: [5, 10, 15, 20] gives 5 on the left and 20 at the
    // bottom. A list of another length is ignored; a roll then gets 2 mm all round and a sheet
    // keeps its 10.
    if (margens.size() == 4) {
        m.MargemEsquerda = margens[0].toDouble();
        m.MargemSuperior = margens[1].toDouble();
        m.MargemDireita = margens[2].toDouble();
        m.MargemInferior = margens[3].toDouble();
    } else if (m.Bobina()) {
        m.MargemEsquerda = m.MargemDireita = 2;
        m.MargemSuperior = m.MargemInferior = 2;
    }
    const QJsonObject fonte = raiz.value("fonte").toObject();
    // The model's own value is passed as the fallback, so a template without a font keeps the
    // defaults of the struct.
    m.Familia = fonte.value("familia").toString(m.Familia);
    m.Tamanho = fonte.value("tamanho").toDouble(m.Tamanho);
    for (const QJsonValue& vb : raiz.value("bandas").toArray()) {
        const QJsonObject ob = vb.toObject();
        TBandaRelatorio b;
        const QString tipo = ob.value("tipo").toString();
        bool achou = false;
        for (const NomeBanda& n : kBandas) {
            if (tipo == QLatin1String(n.nome)) {
                b.Tipo = n.tipo;
                achou = true;
            }
        }
        if (!achou) erro(nome, "tipo de banda desconhecido \"" + tipo + "\"");
        b.Altura = ob.value("altura").toDouble(5);
        b.DataSet = ob.value("dataset").toString();
        b.Condicao = ob.value("condicao").toString();
        b.NovaPagina = ob.value("novaPagina").toBool();
        // A missing value, or one that is not a whole number, reads as one column. Zero and
        // negative counts are refused here, so later code can divide by Colunas.
        b.Colunas = ob.value("colunas").toInt(1);
        b.LarguraColuna = ob.value("larguraColuna").toDouble();
        if (b.Colunas < 1 || b.Colunas > 50 || b.LarguraColuna < 0)
            erro(nome, "colunas da banda " + tipo + " inválidas");
        // The condition is what tells where a new group starts, so a group header without one
        // cannot work.
        if (b.Tipo == TTipoBanda::tbCabecalhoGrupo && b.Condicao.trimmed().isEmpty())
            erro(nome, "banda CabecalhoGrupo sem condicao");
        for (const QJsonValue& vi : ob.value("itens").toArray())
            b.Itens.push_back(lerItem(vi.toObject(), nome));
        m.Bandas.push_back(std::move(b));
    }
    return m;
}

} // namespace qelt::report
