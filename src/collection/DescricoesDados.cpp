/*
 * Turns the tab-separated registros.tsv texts of the bank folders into record descriptions, on
 * demand. Todas() loads the texts on first use; Pasta() parses a folder when it is first asked for
 * and keeps the result for later lookups. Parsing one folder can ask for a record of another, so
 * Pasta() may re-enter itself. TTrocaDeRegistros puts another text in a folder's place for its own
 * lifetime, and the records it displaces are kept so that pointers to them stay valid.
 */
#include "collection/DescricoesDados.h"

#include "collection/BoletoTipos.h"
#include "collection/TextosDados.h"

#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace qelt::collection::DescricoesDados {

namespace {

using F = TFormatoCampo;

// The letter's index is cast straight to the enum, "N" giving 0 and "D" 2, so the letters must
// stay in the order of TFormatoCampo's enumerators.
F Formato(QStringView letra, const QString& origem, int linha) {
    static const QString letras = QStringLiteral("NADEBK");
    const qsizetype i = letra.size() == 1 ? letras.indexOf(letra[0]) : -1;
    if (i < 0)
        throw EVizeBoleto(QStringLiteral("Formato de campo inválido \"%1\" em %2, linha %3")
                              .arg(letra.toString(), origem)
                              .arg(linha));
    return F(i);
}

bool MesmaChave(const TCampoCNAB& a, const TCampoCNAB& b) {
    // Fields without a name never match each other, so an unnamed base field can only be displaced
    // by overlap.
    return a.nome && b.nome && *a.nome && qstrcmp(a.nome, b.nome) == 0;
}

// The base's fields with the bank's in their place: first the base field of the same key,
// then (for a record written) every base field a bank field overlaps.
std::vector<TCampoCNAB> Fundir(const std::vector<TCampoCNAB>& base, const std::vector<TCampoCNAB>& proprios,
                               bool leitura) {
    std::vector<TCampoCNAB> campos(proprios);
    for (const TCampoCNAB& c : base) {
        const auto mesmo = [&c](const TCampoCNAB& d) { return MesmaChave(c, d); };
        // Both ends are inclusive: a bank field at 15-17 overlaps a base field at 10-20, and the
        // base field is dropped whole, not trimmed to 10-14 and 18-20. A record that is read may
        // keep both.
        const auto sobre = [&c](const TCampoCNAB& d) { return d.de <= c.ate && c.de <= d.ate; };
        if (std::none_of(proprios.begin(), proprios.end(), mesmo) &&
            (leitura || std::none_of(proprios.begin(), proprios.end(), sobre)))
            campos.push_back(c);
    }
    // The bank's fields were put in first, so the stable sort leaves them ahead of base fields
    // that start at the same position.
    std::stable_sort(campos.begin(), campos.end(),
                     [](const TCampoCNAB& a, const TCampoCNAB& b) { return a.de < b.de; });
    return campos;
}

// The data texts of every folder, by folder; the records made of them, made once, by folder.
struct TPastas {
    std::map<QString, std::pair<QByteArray, QString>> textos; // folder -> text, path
    std::map<QString, std::unique_ptr<TRegistrosDados>> lidas;
    std::vector<std::unique_ptr<TRegistrosDados>> trocadas; // still pointed at by records made before
    std::set<QString> lendo;                                // folders being read
    // Recursive because Pasta() holds it while parsing, and a base record in another folder leads
    // back into Pasta() on the same thread.
    std::recursive_mutex guarda;
};

TPastas& Todas() {
    static TPastas pastas;
    // Initialization of a static runs once even with several threads calling, so the texts are
    // filled in without the lock. If a file cannot be read the exception leaves it undone, and the
    // next call tries again.
    static const bool lidos = [] {
        LerArquivosDosBancos(QStringLiteral("registros.tsv"),
                             [](const QString& pasta, const QString& caminho, const QByteArray& texto) {
                                 pastas.textos[pasta] = {texto, caminho};
                             });
        return true;
    }();
    Q_UNUSED(lidos);
    return pastas;
}

const TRegistrosDados& Pasta(QStringView pasta) {
    TPastas& todas = Todas();
    // Held through the whole parse: another thread waits here, so a name found in lendo can only
    // mean a cycle on this thread.
    const std::lock_guard trava(todas.guarda);
    const QString nome = pasta.toString();
    auto it = todas.lidas.find(nome);
    if (it != todas.lidas.end()) return *it->second;
    const auto texto = todas.textos.find(nome);
    if (texto == todas.textos.end())
        throw EVizeBoleto(QStringLiteral("Registros do banco \"%1\" não declarados").arg(pasta));
    // two folders that start from each other's records would read each other for ever
    if (!todas.lendo.insert(nome).second)
        throw EVizeBoleto(QStringLiteral("Registros do banco \"%1\" partem de si mesmos").arg(pasta));
    // Also runs when the parse raises, so a later call meets the real error again instead of a
    // false cycle.
    const auto fim = qScopeGuard([&todas, &nome] { todas.lendo.erase(nome); });
    auto lida = std::make_unique<TRegistrosDados>(texto->second.first, texto->second.second);
    return *todas.lidas.emplace(nome, std::move(lida)).first->second;
}

// "X" and "febraban:X" are FEBRABAN's (or the base's) record X, "<folder>:X" another folder's.
const TDescricaoRegistro& RegistroDeOutra(const QString& nome) {
    const QString pasta = nome.contains(u':') ? nome.section(u':', 0, 0) : u"febraban"_qs;
    return Registro(pasta == u"base" ? u"febraban"_qs : pasta, nome.section(u':', -1));
}

} // namespace

struct TRegistrosDados::TDados {
    // Adding to the end of a deque does not move the elements already there, so pointers handed
    // out by Guardar stay good as long as this object lives.
    std::deque<QByteArray> textos; // the fields' names and constants point into these
    std::map<QString, std::unique_ptr<TDescricaoRegistro>> registros;
    std::map<QString, QList<QString>> listas;

    const char* Guardar(QByteArray texto) { return textos.emplace_back(std::move(texto)).constData(); }
};

TRegistrosDados::TRegistrosDados(const QByteArray& texto, const QString& origem)
    : d(std::make_shared<TDados>()) {
    struct TAberto {
        QString chave, nome, base;
        int largura = 0;
        bool leitura = false;
        std::vector<TCampoCNAB> campos;
    };
    std::optional<TAberto> aberto;
    // The folder is the part before the file name: ":/cnab/febraban/registros.tsv" gives
    // "febraban".
    const QString propria = origem.section(u'/', -2, -2);
    const bool daFebraban = propria == u"febraban";
    // A record is built only when the next heading or the end of the text closes it, since its
    // fields must all be known before they are merged with the base.
    const auto fechar = [&] {
        if (!aberto) return;
        std::vector<TCampoCNAB> campos = aberto->campos;
        if (!aberto->base.isEmpty()) {
            // "febraban=HeaderLote240" leaves "HeaderLote240". The prefix is only checked; the
            // folder is chosen by what follows the equals sign.
            const QString base = aberto->base.section(u'=', 1);
            if (!aberto->base.startsWith(u"febraban=") && !aberto->base.startsWith(u"base="))
                throw EVizeBoleto(
                    QStringLiteral("Registro padrão desconhecido \"%1\" em %2").arg(aberto->base, origem));
            const TDescricaoRegistro* padrao = nullptr;
            try {
                // a record of the same folder is one read before it in this text
                const bool daPropria = base.contains(u':') ? base.section(u':', 0, 0) == propria : daFebraban;
                // The folder being parsed is not in lidas yet, and asking Pasta() for it would be
                // refused as a cycle, so its own records are taken from d. The empty exception
                // only serves to reach the catch below, which gives every failure the same
                // message.
                const auto proprio = d->registros.find(base.section(u':', -1));
                if (daPropria && proprio == d->registros.end()) throw EVizeBoleto(QString());
                padrao = daPropria ? proprio->second.get() : &RegistroDeOutra(base);
            } catch (const EVizeBoleto&) {
                throw EVizeBoleto(
                    QStringLiteral("Registro padrão desconhecido \"%1\" em %2").arg(aberto->base, origem));
            }
            // Base fields are copied with their pointers, which may lead into another folder's
            // TDados; that is why a displaced folder goes to trocadas instead of being destroyed.
            campos = Fundir(padrao->Campos(), campos, aberto->leitura);
        }
        d->registros[aberto->chave] = std::make_unique<TDescricaoRegistro>(
            aberto->nome, aberto->largura, std::move(campos),
            aberto->leitura ? TTipoDescricao::Leitura : TTipoDescricao::Registro);
        aberto.reset();
    };
    const QList<QByteArray> linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        const QByteArray& linha = linhas[n];
        // Only a truly empty line or one starting with # is skipped; a line of blanks fails below
        // as invalid.
        if (linha.isEmpty() || linha.startsWith('#')) continue;
        const QList<QByteArray> partes = linha.split('\t');
        const auto parte = [&partes](int i) {
            return i < partes.size() ? QString::fromUtf8(partes[i]) : QString();
        };
        if (partes[0] == "registro" || partes[0] == "retorno") {
            fechar();
            // The text has key, name, width and base in that order, while TAberto takes the base
            // before the width. A missing column reads as empty, and a width that is no number as
            // 0.
            aberto = TAberto{parte(1), parte(2), parte(4), parte(3).toInt(), partes[0] == "retorno", {}};
        } else if (partes[0] == "lista") {
            // Closing the record here also means that a field line after a list, with no new
            // heading, is refused.
            fechar();
            // A second line with the same key adds to the list instead of replacing it.
            QList<QString>& lista = d->listas[parte(1)];
            for (int i = 2; i < partes.size(); ++i)
                lista.append(parte(i));
        } else {
            bool de = false, ate = false;
            const int inicio = partes[0].toInt(&de), fim = partes.value(1).toInt(&ate);
            if (!aberto || !de || !ate || partes.size() < 3)
                throw EVizeBoleto(QStringLiteral("Linha inválida em %1, linha %2").arg(origem).arg(n + 1));
            TCampoCNAB campo{inicio, fim, Formato(parte(2), origem, n + 1)};
            if (partes.size() > 3 && !partes[3].isEmpty()) campo.nome = d->Guardar(partes[3]);
            // An empty fifth column still sets constante, unlike an empty name. Latin-1 keeps one
            // byte per character.
            if (partes.size() > 4) campo.constante = d->Guardar(parte(4).toLatin1());
            aberto->campos.push_back(campo);
        }
    }
    fechar();
}

const TDescricaoRegistro* TRegistrosDados::Registro(const QString& chave) const {
    const auto it = d->registros.find(chave);
    return it == d->registros.end() ? nullptr : it->second.get();
}

const QList<QString>* TRegistrosDados::Lista(const QString& chave) const {
    const auto it = d->listas.find(chave);
    return it == d->listas.end() ? nullptr : &it->second;
}

// The new text is not parsed here, so a mistake in it shows at the next lookup. Each object
// restores the text it found, so nested swaps of one folder must end in reverse order.
TTrocaDeRegistros::TTrocaDeRegistros(QStringView pasta, const QByteArray& texto) : fPasta(pasta.toString()) {
    TPastas& todas = Todas();
    const std::lock_guard trava(todas.guarda);
    const auto it = todas.textos.find(fPasta);
    if (it == todas.textos.end())
        throw EVizeBoleto(QStringLiteral("Registros do banco \"%1\" não declarados").arg(pasta));
    fAnterior = it->second.first;
    Usar(texto);
}

TTrocaDeRegistros::~TTrocaDeRegistros() {
    Usar(fAnterior);
}

void TTrocaDeRegistros::Usar(const QByteArray& texto) {
    TPastas& todas = Todas();
    const std::lock_guard trava(todas.guarda);
    todas.textos[fPasta].first = texto;
    // A folder not read yet needs only its new text; one already read is taken out of lidas so
    // that the next lookup parses again.
    const auto it = todas.lidas.find(fPasta);
    if (it == todas.lidas.end()) return;
    todas.trocadas.push_back(std::move(it->second));
    todas.lidas.erase(it);
}

void LerArquivosDosBancos(const QString& nome,
                          const std::function<void(const QString&, const QString&, const QByteArray&)>& ler) {
    QDirIterator it(QStringLiteral(":/cnab"), {nome}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EVizeBoleto(QStringLiteral("Não foi possível ler %1").arg(caminho));
        ler(caminho.section(u'/', -2, -2), caminho, arquivo.readAll());
    }
}

// Null means an undeclared folder or key. The folder is checked first because Pasta() raises for
// an unknown one; a text that fails to parse still raises.
const TDescricaoRegistro* Procurar(QStringView pasta, QStringView chave) {
    TPastas& todas = Todas();
    {
        const std::lock_guard trava(todas.guarda);
        if (todas.textos.find(pasta.toString()) == todas.textos.end()) return nullptr;
    }
    return Pasta(pasta).Registro(chave.toString());
}

const TDescricaoRegistro& Registro(QStringView pasta, QStringView chave) {
    if (const TDescricaoRegistro* r = Pasta(pasta).Registro(chave.toString())) return *r;
    throw EVizeBoleto(QStringLiteral("Registro \"%1\" do banco \"%2\" não declarado").arg(chave, pasta));
}

QList<const TDescricaoRegistro*> Lista(QStringView pasta, QStringView chave) {
    const QList<QString>* chaves = Pasta(pasta).Lista(chave.toString());
    if (!chaves)
        throw EVizeBoleto(QStringLiteral("Lista \"%1\" do banco \"%2\" não declarada").arg(chave, pasta));
    QList<const TDescricaoRegistro*> registros;
    for (const QString& k : *chaves) {
        // A bare name here is a record of the list's own folder, whereas RegistroDeOutra would
        // take it as FEBRABAN's, so it must be handled first.
        if (!k.contains(u':')) {
            registros.append(&Registro(pasta, k));
            continue;
        }
        registros.append(&RegistroDeOutra(k));
    }
    return registros;
}

} // namespace qelt::collection::DescricoesDados
