// Banco do Brasil CNAB 400 remittance: header, detail of type 1 (convênio up to 6
// digits) or 7 (7-digit convênio), fine record, negativação record and trailer.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoMovimento400 {
    TVizeTipoOcorrencia tipo;
    const char* codigo;
};

const TDescricaoRegistro& Descricao400(int i) {
    // Looked up once: every title writes two or three of them.
    static const auto kDescricoes = DescricoesDados::Registros(
        u"brasil", {u"Header400(false)", u"Header400(true)", u"Detalhe400(false)", u"Detalhe400(true)",
                    u"Multa400", u"Negativacao400", u"Trailer400"});
    return *kDescricoes[i];
}
enum { kHeader, kHeader7, kDetalhe, kDetalhe7, kMulta, kNegativacao, kTrailer };

QLatin1StringView CodigoMovimento400(TVizeTipoOcorrencia tipo) {
    static const auto& kMovimentos = TextosDados::Tabela<TCodigoMovimento400>(u"brasil", u"kMovimentos400");
    for (const TCodigoMovimento400& m : kMovimentos)
        if (m.tipo == tipo) return QLatin1StringView(m.codigo);
    return "01"_L1;
}

struct TEspecie400 {
    const char* sigla;
    const char* codigo;
};

QStringView CodigoEspecie(const QString& especie) {
    static const TTabelaSiglas kEspecies = [] {
        TTabelaSiglas r;
        for (const TEspecie400& e : TextosDados::Tabela<TEspecie400>(u"brasil", u"kEspecies400"))
            r.Acrescentar(e.sigla, e.codigo);
        return r;
    }();
    const QString* codigo = kEspecies.Codigo(especie);
    return codigo ? QStringView(*codigo) : QStringView(u"00");
}

// Instructions that carry their own protest days.
bool ProtestoComDias(const QString& instrucao) {
    static const int kCodigos[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    if (instrucao.isEmpty()) return false; // nearly every title
    const int codigo = StrToIntDef(instrucao, 0);
    return std::find(std::begin(kCodigos), std::end(kCodigos), codigo) != std::end(kCodigos);
}

bool VazioOu(const QString& instrucao, QStringView codigo) {
    return instrucao.isEmpty() || instrucao == codigo;
}

// Two instruction codes of two digits each, as positions 157-160 take them ("6" -> "06").
TTextoCurto Par(QStringView a, QStringView b) {
    TTextoCurto r;
    for (const QStringView v : {a, b}) {
        if (v.size() < 2) r.Repetir(u'0', 2 - v.size());
        r.Acrescentar(v.left(2));
    }
    return r;
}

struct TInstrucoes {
    TTextoCurto campo; // positions 157-160
    QString dias;      // the protest days before they are written
    bool negativacao = false;
};

// Instructions 1 and 2 with the protest days; the title's instructions are left rewritten.
TInstrucoes MontarInstrucoes(TVizeTitulo& t, QLatin1StringView movimento) {
    TInstrucoes r;
    // No instruction and no protest date (nearly every title): nothing to rewrite.
    if (t.Frio().Instrucao1.isEmpty() && t.Frio().Instrucao2.isEmpty() && !t.DataProtesto().isValid()) {
        r.campo.Repetir(u'0', 4);
        if (movimento != "02"_L1) r.dias = u"  "_s;
        return r;
    }
    QString i1 = t.Frio().Instrucao1.trimmed();
    QString i2 = t.Frio().Instrucao2.trimmed();
    if (i1 == u"00") i1.clear();
    if (i2 == u"00") i2.clear();
    t.Frio().Instrucao1 = i1;
    t.Frio().Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw qelt::Exception(u"A Instrução1 não pode ser igual a Instrução2."_s);

    auto semProtestoPadrao = [&] {
        if (i1 == u"06") t.Frio().Instrucao1 = i1 = u"00"_s;
        if (i2 == u"06") t.Frio().Instrucao2 = i2 = u"00"_s;
    };
    if (i1 == u"88" || i2 == u"88") {
        r.negativacao = true;
        semProtestoPadrao();
        r.dias = QString::number(t.DiasDeProtesto());
        r.campo = Par(i1, i2);
        return r;
    }

    r.campo = Par(i1, i2);
    const QDate vencimento = t.Vencimento();
    const QDate protesto = t.DataProtesto();
    if (protesto.isValid() && protesto > vencimento) {
        r.dias = u"  "_s;
        const qint64 n = vencimento.daysTo(protesto);
        const bool corridos = t.TipoDiasProtesto() == diCorridos;
        const qint64 d = corridos ? n : DiasUteisEntre(vencimento, protesto);
        if (d >= 3 && d <= 5) {
            const QString dd = CampoZ(d, 2);
            if (VazioOu(i1, dd))
                r.campo = Par(dd, i2 == dd ? QStringView(u"00") : QStringView(i2));
            else if (VazioOu(i2, dd))
                r.campo = Par(i1, dd);
        } else {
            if (VazioOu(i1, u"06"))
                r.campo = Par(u"06", i2 == u"06" ? QStringView(u"00") : QStringView(i2));
            else if (VazioOu(i2, u"06"))
                r.campo = Par(i1, u"06");
            r.dias = QString::number(n);
        }
        if (corridos && n >= 6 && (VazioOu(i1, u"06") || VazioOu(i2, u"06"))) {
            if (VazioOu(i1, u"06")) r.campo = Par(u"06", i2);
            if (VazioOu(i2, u"06") && i1 != u"06") r.campo = Par(i1, u"06");
            r.dias = QString::number(n);
        }
    } else {
        r.dias = movimento == "02"_L1 ? QString() : u"  "_s;
    }
    if (ProtestoComDias(i1) || ProtestoComDias(i2)) {
        semProtestoPadrao();
        r.dias = u"  "_s;
        r.campo = Par(i1, i2);
    }
    return r;
}

TTextoCurto Zeros(int n) {
    TTextoCurto z;
    z.Repetir(u'0', n);
    return z;
}

// Appends records the way the bank's files are built: upper case, one entry each.
void Acrescentar(TSaidaRemessa& saida, const TRegistroCNAB& registro) {
    saida.Entrada(registro, true);
}

// The text without surrounding blanks, as Aparado, checked in place when it starts and ends
// with a printable character (nearly every field).
inline QStringView AparadoDireto(QStringView texto) {
    if (texto.isEmpty() ||
        (unsigned(texto.front().unicode() - 0x21) < 0x5e && unsigned(texto.back().unicode() - 0x21) < 0x5e))
        return texto;
    return Aparado(texto);
}

// A date as "ddmmyy" into its field, the last one written kept: a file's titles share a few due
// and issue dates.
class TUltimaData {
public:
    bool Escrever(char* registro, const TCampoCNAB& campo, const QDate& data) {
        char* const p = registro + campo.de - 1;
        const qint64 juliano = data.isValid() ? data.toJulianDay() : std::numeric_limits<qint64>::min();
        if (juliano == fJuliano) {
            std::memcpy(p, fTexto, 6);
            return true;
        }
        if (!CampoBytes::Data(registro, campo, {data, false})) return false;
        fJuliano = juliano;
        std::memcpy(fTexto, p, 6);
        return true;
    }

private:
    qint64 fJuliano = std::numeric_limits<qint64>::max(); // none yet
    char fTexto[6];
};

// The fields of the detail and fine records that vary per title, found once by name.
struct TCampos400 {
    static constexpr int kLargura = 400;
    const TDescricaoRegistro& detalhe;
    const TDescricaoRegistro& multa;
    TCampoCNAB seu, nosso, digito, documento, vencimento, valor, emissao, juros, desconto, iof, abatimento,
        inscricao, nome, endereco, bairro, cep, cidade, uf, observacao, sequencia;
    TCampoCNAB dataMulta, valorMulta, sequenciaMulta;
    // Every one found with the format the writers take (a description otherwise is written whole).
    bool possivel = false;

    TCampos400(const TDescricaoRegistro& d, const TDescricaoRegistro& m, bool convenio7)
        : detalhe(d), multa(m) {
        using F = TFormatoCampo;
        seu = CampoBytes::Campo(d, "seu número", {F::A});
        nosso = CampoBytes::Campo(d, "nosso número", {convenio7 ? F::N : F::D});
        digito = CampoBytes::Campo(d, "dígito", {F::A});
        documento = CampoBytes::Campo(d, "número do documento", {F::A});
        vencimento = CampoBytes::Campo(d, "vencimento", {F::A});
        valor = CampoBytes::Campo(d, "valor", {F::N});
        emissao = CampoBytes::Campo(d, "emissão", {F::A});
        juros = CampoBytes::Campo(d, "juros", {F::N});
        desconto = CampoBytes::Campo(d, "desconto", {F::N});
        iof = CampoBytes::Campo(d, "IOF", {F::N});
        abatimento = CampoBytes::Campo(d, "abatimento", {F::N});
        inscricao = CampoBytes::Campo(d, "CNPJ/CPF do sacado", {F::N});
        nome = CampoBytes::Campo(d, "nome do sacado", {F::A});
        endereco = CampoBytes::Campo(d, "endereço", {F::A});
        bairro = CampoBytes::Campo(d, "bairro", {F::A});
        cep = CampoBytes::Campo(d, "CEP", {F::D});
        cidade = CampoBytes::Campo(d, "cidade", {F::A});
        uf = CampoBytes::Campo(d, "UF", {F::A});
        observacao = CampoBytes::Campo(d, "observação", {F::A});
        sequencia = CampoBytes::Campo(d, "sequência", {F::N});
        dataMulta = CampoBytes::Campo(m, "data da multa", {F::A});
        valorMulta = CampoBytes::Campo(m, "multa", {F::N});
        sequenciaMulta = CampoBytes::Campo(m, "sequência", {F::N});
        possivel = d.Largura() == kLargura && m.Largura() == kLargura && (convenio7 || digito.Achado());
        for (const TCampoCNAB& p :
             {seu, nosso,      documento, vencimento, valor,      emissao,       juros, desconto,
              iof, abatimento, inscricao, nome,       endereco,   bairro,        cep,   cidade,
              uf,  observacao, sequencia, dataMulta,  valorMulta, sequenciaMulta})
            possivel = possivel && p.Achado();
        possivel =
            possivel && vencimento.Largura() == 6 && emissao.Largura() == 6 && dataMulta.Largura() == 6;
    }

    static const TCampos400& De(bool convenio7) {
        static const TCampos400 kCampos[] = {{Descricao400(kDetalhe), Descricao400(kMulta), false},
                                             {Descricao400(kDetalhe7), Descricao400(kMulta), true}};
        return kCampos[convenio7];
    }
};

} // namespace

// The titles that register a boleto with nothing but its amounts and dates, the payer and a
// fine (nearly every title: no instructions or protest, discount, guarantor, negativação or
// write-off days), written straight from the detail and fine records of an earlier title of the
// file with the same carteira, species, acceptance and kind of payer, into which only what
// varies per title is written. The first title of each is written by the general builder and
// kept; so is written any title with a value the direct writers leave to it (accents, numbers
// beyond their fields).
struct TVizeBancoBrasil::TDireto400 : TCampos400 {
    // Characters of the nosso número that the record keeps: the 7-digit convênio before it.
    int nossoFixo = 0;
    TCampoCNAB nossoVaria{}; // what follows them

    // The detail kept and the codes it was written for.
    bool pronto = false;
    QString carteira, especie;
    TVizeAceiteTitulo aceite = atNao;
    TVizePessoa pessoa = pFisica;
    bool bancoNumera = false;
    char registro[kLargura];
    // The fine records kept, by code (fixed amount, percentage, none).
    bool multaPronta[3] = {false, false, false};
    char registroMulta[3][kLargura];

    TVizeTipoOcorrencia ultimoTipo{};
    bool tipoConhecido = false, registrar = false;
    TUltimaData dataVencimento, dataEmissao, dataDaMulta;

    TDireto400(bool convenio7, bool nossoDireto) : TCampos400(De(convenio7)) {
        nossoFixo = nossoDireto && nosso.Largura() == 17 ? 7 : 0;
        nossoVaria = {nosso.de + nossoFixo, nosso.ate, nosso.formato};
    }

    // The titles lie apart in memory, each with its cold part and texts: those of the titles
    // after this one are asked for ahead, each part a few titles after what points to it.
    int proximo = 0; // the title expected next by its place in the list; -1 once out of order
    template <class L> void Adiantar(const L& titulos, const TVizeTitulo& t) {
        const int n = titulos.Count();
        if (proximo < 0 || proximo >= n || titulos.begin()[proximo].get() != &t) {
            proximo = -1;
            return;
        }
        const auto lista = titulos.begin() + proximo++;
        const int resta = n - proximo;
        auto linhas = [](const void* p, std::size_t tamanho) {
            for (std::size_t i = 0; i < tamanho; i += 64)
                __builtin_prefetch(static_cast<const char*>(p) + i);
        };
        if (resta >= 6) linhas(lista[6].get(), sizeof(TVizeTitulo));
        if (resta >= 4) linhas(&std::as_const(*lista[4]).Frio(), sizeof(TVizeTituloFrio));
        if (resta >= 2) {
            const TVizeTitulo& u = *lista[2];
            const TVizeSacado& s = u.Frio().Sacado;
            for (const QString* texto :
                 {&u.NossoNumeroArmazenado(), &u.NumeroDocumento, &u.SeuNumero, &s.NomeSacado, &s.CNPJCPF,
                  &s.Logradouro, &s.Numero, &s.Complemento, &s.Bairro, &s.Cidade, &s.UF, &s.CEP})
                __builtin_prefetch(texto->constData());
        }
    }

    // The fine record's code when the title has the common form, -1 otherwise.
    int FormaComum(const TVizeTitulo& t, const TVizeTituloFrio& f) {
        if (!possivel) return -1;
        if (!tipoConhecido || t.OcorrenciaOriginal.Tipo != ultimoTipo) {
            ultimoTipo = t.OcorrenciaOriginal.Tipo;
            registrar = CodigoMovimento400(ultimoTipo) == "01"_L1;
            tipoConhecido = true;
        }
        if (!registrar || !f.Instrucao1.isEmpty() || !f.Instrucao2.isEmpty() || t.DataProtesto().isValid() ||
            t.ValorDesconto > 0 || t.DiasDeNegativacao() > 0 ||
            !AparadoDireto(f.Sacado.SacadoAvalista.CNPJCPF).isEmpty())
            return -1;
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        if (limite.isValid() && limite > t.Vencimento()) return -1;
        return t.PercentualMulta > 0 ? (t.MultaValorFixo ? 0 : 1) : 2;
    }

    // The title's records from the kept ones; false, nothing written, when they do not serve it.
    bool Escrever(TVizeBancoBrasil& banco, const TVizeTitulo& t, const TVizeTituloFrio& f,
                  const TCedenteRemessa& cedente, int codigoMulta, TSaidaRemessa& saida) {
        const TVizeSacado& s = f.Sacado;
        if (!pronto || !multaPronta[codigoMulta] || t.Aceite != aceite || s.Pessoa != pessoa ||
            t.Carteira() != carteira || t.EspecieDoc != especie)
            return false;
        char r[kLargura];
        std::memcpy(r, registro, kLargura);
        using CampoBytes::Texto;
        bool ascii = Texto<true>(r, seu, t.SeuNumero);
        if (!bancoNumera) {
            const QString& numero = t.NossoNumeroArmazenado();
            // All zeros (or none) asks the bank for the number: written whole.
            if (std::all_of(numero.cbegin(), numero.cend(), [](QChar c) { return c == u'0'; })) return false;
            if (nossoFixo) {
                ascii = Texto<true>(r, nossoVaria, QStringView(numero).right(nossoVaria.Largura())) && ascii;
            } else {
                const TTextoCurto completo =
                    banco.NossoNumeroCompleto(cedente.convenio, numero, t.Carteira(),
                                              banco.TamanhoNossoNumeroRemessa(cedente, t.Carteira(), numero));
                ascii = Texto<true>(r, nosso, completo.Vista()) && ascii;
                if (digito.Achado()) r[digito.de - 1] = char(DigitoNossoNumero(completo.Vista()));
            }
        }
        ascii = Texto<true>(r, documento, t.NumeroDocumento) && ascii;
        ascii = Texto<true>(r, nome, s.NomeSacado) && ascii;
        ascii = CampoBytes::Partes<true>(r, endereco,
                                         Juntos(AparadoDireto(s.Logradouro), u", ", AparadoDireto(s.Numero),
                                                u", ", AparadoDireto(s.Complemento))) &&
                ascii;
        ascii = Texto<true>(r, bairro, AparadoDireto(s.Bairro)) && ascii;
        ascii = Texto<true>(r, cidade, AparadoDireto(s.Cidade)) && ascii;
        ascii = Texto<true>(r, uf, s.UF) && ascii;
        if (!SoBrancos(f.Mensagem)) ascii = Texto<true>(r, observacao, f.Mensagem.front()) && ascii;
        CampoBytes::Digitos(r, inscricao, s.CNPJCPF);
        CampoBytes::Digitos(r, cep, s.CEP);
        const int numeroRegistro = saida.Entradas() + 1;
        // The amounts as the general builder gives them (TValorCNAB of 13 and 12 digits).
        const bool numeros = dataVencimento.Escrever(r, vencimento, t.Vencimento()) &&
                             dataEmissao.Escrever(r, emissao, t.DataDocumento) &&
                             CampoBytes::Valor(r, valor, {t.ValorDocumento(), 13}) &&
                             CampoBytes::Valor(r, juros, {t.ValorMoraJuros, 13}) &&
                             CampoBytes::Valor(r, desconto, {t.ValorDesconto, 13}) &&
                             CampoBytes::Valor(r, iof, {t.ValorIOF, 13}) &&
                             CampoBytes::Valor(r, abatimento, {t.ValorAbatimento, 13});
        if (!ascii || !numeros) return false;
        CampoBytes::Contador(r, sequencia, quint32(numeroRegistro));

        char m[kLargura];
        std::memcpy(m, registroMulta[codigoMulta], kLargura);
        const bool comMulta = t.PercentualMulta > 0;
        if (!dataDaMulta.Escrever(m, dataMulta, comMulta ? t.DataMulta : QDate()) ||
            !CampoBytes::Valor(m, valorMulta, {t.PercentualMulta, 12}))
            return false;
        CampoBytes::Contador(m, sequenciaMulta, quint32(numeroRegistro + 1));
        saida.EntradaBytes(r, kLargura);
        saida.EntradaBytes(m, kLargura);
        return true;
    }

    // The detail the general builder wrote for a title of the common form, kept without its
    // title's values.
    void GuardarDetalhe(const TVizeTitulo& t, const char* bytes, bool numeradoPeloBanco) {
        if (!bytes) return; // text: the one kept before still serves its codes
        CampoBytes::Maiusculas(registro, bytes, kLargura);
        for (const TCampoCNAB& p :
             {seu, documento, vencimento, valor, emissao, juros, desconto, iof, abatimento, inscricao, nome,
              endereco, bairro, cep, cidade, uf, observacao, sequencia})
            CampoBytes::Limpar(registro, p);
        if (!numeradoPeloBanco) {
            CampoBytes::Limpar(registro, nosso, nossoFixo);
            if (digito.Achado()) CampoBytes::Limpar(registro, digito);
        }
        carteira = t.Carteira();
        especie = t.EspecieDoc;
        aceite = t.Aceite;
        pessoa = t.Frio().Sacado.Pessoa;
        bancoNumera = numeradoPeloBanco;
        pronto = true;
    }

    void GuardarMulta(int codigoMulta, const char* bytes) {
        if (!bytes) return;
        char* const m = registroMulta[codigoMulta];
        CampoBytes::Maiusculas(m, bytes, kLargura);
        for (const TCampoCNAB& p : {dataMulta, valorMulta, sequenciaMulta})
            CampoBytes::Limpar(m, p);
        multaPronta[codigoMulta] = true;
    }
};

void TVizeBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TSaidaRemessa saida(ARemessa);
    GravarHeader400(NumeroRemessa, saida);
}

void TVizeBancoBrasil::GravarHeader400(int NumeroRemessa, TSaidaRemessa& ARemessa) {
    const TVizeCedente& c = Cedente();
    const QString convenio = QString(c.Convenio).remove(u' ');
    const bool convenio7 = convenio.size() >= 7;
    TRegistroCNAB registro(Descricao400(convenio7 ? kHeader7 : kHeader));
    registro << c.Agencia().right(4) << c.AgenciaDigito << c.Conta().right(8) << c.ContaDigito
             << (convenio7 ? QString() : convenio) << c.Nome << fpNome.toUpper()
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    if (convenio7) registro << convenio;
    Acrescentar(ARemessa, registro);
}

void TVizeBancoBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TSaidaRemessa saida(aRemessa);
    GravarTransacao400(*ATitulo, CedenteRemessa(), saida);
}

void TVizeBancoBrasil::GravarTransacao400(TVizeTitulo& t, const TCedenteRemessa& cedente,
                                          TSaidaRemessa& aRemessa) {
    const TVizeCedente& c = Cedente();
    const QString& convenio = cedente.convenioSemBrancos;
    const bool convenio7 = convenio.size() > 6;

    if (!cedente.direto400)
        cedente.direto400 = std::make_shared<TDireto400>(
            convenio7, convenio.size() == 7 && cedente.convenio.size() == 7 && !EhAPI());
    TDireto400& direto = *cedente.direto400;
    direto.Adiantar(VIZeBoleto().ListadeBoletos(), t);
    const TVizeTituloFrio& frio = std::as_const(t).Frio();
    const int comum = direto.FormaComum(t, frio);
    if (comum >= 0 && direto.Escrever(*this, t, frio, cedente, comum, aRemessa)) return;

    const int carteira = NumeroCarteira(t.Carteira());
    const bool bancoNumera =
        carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite);
    const QString nosso = bancoNumera ? QString() : NossoNumeroDaRemessa(t);
    const TTextoCurto nossoNumero =
        bancoNumera ? Zeros(20)
                    : NossoNumeroCompleto(cedente.convenio, nosso, t.Carteira(),
                                          TamanhoNossoNumeroRemessa(cedente, t.Carteira(), nosso));
    char16_t digito[1];
    qsizetype digitos = 0;
    if (bancoNumera)
        digito[digitos++] = u' ';
    else if (!convenio7) // the 7-digit detail has no digit
        digito[digitos++] = DigitoNossoNumero(nossoNumero.Vista());

    const QLatin1StringView movimento = CodigoMovimento400(t.OcorrenciaOriginal.Tipo);
    QLatin1StringView tipoCobranca = "     "_L1;
    const int carteiraCobranca = InteiroEstrito(t.Carteira());
    if (carteiraCobranca == 11 || carteiraCobranca == 17) {
        switch (c.CaracTitulo) {
        case tcVinculada:
            tipoCobranca = "02VIN"_L1;
            break;
        case tcDescontada:
            tipoCobranca = "04DSC"_L1;
            break;
        case tcVendor:
            tipoCobranca = "08VDR"_L1;
            break;
        default:
            break;
        }
    }

    const TInstrucoes instrucoes = MontarInstrucoes(t, movimento);

    // Fields of fixed texts for nearly every title; their own text otherwise.
    TTextoCurto dataDescontoTexto;
    QStringView dataDesconto = u"000000";
    if (t.ValorDesconto > 0) {
        if (t.DataDesconto.isValid() && t.DataDesconto > QDate(2000, 1, 1)) {
            dataDescontoTexto = DataCNABCurta(t.DataDesconto, u"ddmmyy");
            dataDesconto = dataDescontoTexto.Vista();
        } else {
            dataDesconto = u"777777";
        }
    }

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QLatin1StringView inscricaoSacado =
        s.Pessoa == pFisica ? "01"_L1 : (s.Pessoa == pJuridica ? "02"_L1 : "00"_L1);
    const QLatin1StringView inscricaoCedente = c.TipoInscricao() == pFisica ? "01"_L1 : "02"_L1;

    QString observacao;
    if (!SoBrancos(t.Frio().Mensagem))
        observacao = t.Frio().Mensagem.value(0);
    else if (!Aparado(a.CNPJCPF).isEmpty())
        observacao = a.Pessoa == pJuridica ? a.NomeAvalista.left(21) + u" CNPJ"_s + a.CNPJCPF
                                           : a.NomeAvalista.left(25) + u" CPF"_s + a.CNPJCPF;

    TTextoCurto diasBaixaTexto;
    QStringView diasBaixa = u"   ";
    if (movimento == "01"_L1 || movimento == "39"_L1) {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        if (limite.isValid() && limite > t.Vencimento()) {
            diasBaixaTexto = CampoZCurto(t.Vencimento().daysTo(limite), 3);
            diasBaixa = diasBaixaTexto.Vista();
        }
    }

    QStringView campoInstrucoes = instrucoes.campo.Vista();
    if (movimento == "39"_L1) {
        t.Frio().Instrucao1 = u"00"_s;
        t.Frio().Instrucao2 = u"00"_s;
        campoInstrucoes = u"0000";
        dataDescontoTexto = TTextoCurto();
        dataDescontoTexto.Acrescentar(diasBaixa);
        dataDescontoTexto.Repetir(u'0', 3);
        dataDesconto = dataDescontoTexto.Vista();
    }
    TTextoCurto diasEscritos;
    if (t.DiasDeNegativacao() > 0) {
        diasEscritos = CampoZCurto(t.DiasDeNegativacao(), 2);
    } else {
        const QStringView dias = QStringView(instrucoes.dias).left(2);
        diasEscritos.Repetir(u'0', 2 - dias.size());
        diasEscritos.Acrescentar(dias);
    }

    const QLatin1StringView avalista = Aparado(a.CNPJCPF).isEmpty() ? " "_L1 : "A"_L1;
    const QStringView especie = CodigoEspecie(t.EspecieDoc);
    const QLatin1StringView aceite = t.Aceite == atSim ? "A"_L1 : "N"_L1;
    // Fields fixed for the file, or by the codes of the record's key.
    if (cedente.modelos400.empty())
        for (const int i : {kDetalhe, kDetalhe7, kMulta})
            cedente.modelos400.emplace_back(Descricao400(i));
    TChaveModelo chave;
    chave << avalista << tipoCobranca << t.Carteira() << movimento << especie << aceite << campoInstrucoes
          << dataDesconto << inscricaoSacado << diasEscritos.Vista();
    TRegistroCNAB registro(cedente.modelos400[convenio7 ? 1 : 0], chave);
    registro << Fixo(inscricaoCedente) << Fixo(cedente.documento) << Fixo(cedente.agencia)
             << Fixo(c.AgenciaDigito) << Fixo(cedente.conta8) << Fixo(c.ContaDigito);
    if (convenio7) {
        registro << Fixo(convenio) << t.SeuNumero << nossoNumero << Fixo(avalista)
                 << Fixo(cedente.modalidade);
    } else {
        registro << Fixo(convenio.size() == 4 ? CampoN(convenio, 6) : convenio) << t.SeuNumero << nossoNumero
                 << QStringView(digito, digitos) << Fixo(avalista) << Fixo(cedente.modalidade);
    }
    registro << Fixo(tipoCobranca) << Fixo(t.Carteira()) << Fixo(movimento) << t.NumeroDocumento
             << TDataCNAB{t.Vencimento(), false} << TValorCNAB{t.ValorDocumento(), 13} << Fixo(especie)
             << Fixo(aceite) << TDataCNAB{t.DataDocumento, false} << Fixo(campoInstrucoes)
             << TValorCNAB{t.ValorMoraJuros, 13} << Fixo(dataDesconto) << TValorCNAB{t.ValorDesconto, 13}
             << TValorCNAB{t.ValorIOF, 13} << TValorCNAB{t.ValorAbatimento, 13} << Fixo(inscricaoSacado)
             << TDigitosCNAB{s.CNPJCPF} << s.NomeSacado
             << Juntos(Aparado(s.Logradouro), u", ", Aparado(s.Numero), u", ", Aparado(s.Complemento))
             << Aparado(s.Bairro) << TDigitosCNAB{s.CEP} << Aparado(s.Cidade) << s.UF << observacao
             << Fixo(diasEscritos) << qint64(aRemessa.Entradas() + 1);

    const qsizetype antes = aRemessa.Entradas();
    Acrescentar(aRemessa, registro);
    if (comum >= 0) direto.GuardarDetalhe(t, registro.Bytes(), bancoNumera);
    if (movimento == "01"_L1) {
        const bool multa = t.PercentualMulta > 0;
        const QLatin1StringView codigoMulta = multa ? (t.MultaValorFixo ? "1"_L1 : "2"_L1) : "9"_L1;
        TChaveModelo chaveMulta;
        chaveMulta << codigoMulta << diasBaixa;
        TRegistroCNAB registroMulta(cedente.modelos400[2], chaveMulta);
        registroMulta << Fixo(codigoMulta) << TDataCNAB{multa ? t.DataMulta : QDate(), false}
                      << TValorCNAB{t.PercentualMulta, 12} << Fixo(diasBaixa) << qint64(antes + 2);
        Acrescentar(aRemessa, registroMulta);
        if (comum >= 0) direto.GuardarMulta(comum, registroMulta.Bytes());
        if (instrucoes.negativacao) {
            TRegistroCNAB negativacao(Descricao400(kNegativacao));
            negativacao << DoisDigitos(t.Frio().OrgaoNegativador);
            Acrescentar(aRemessa, negativacao);
        }
    }
}

void TVizeBancoBrasil::GerarRegistroTrailler400(QStringList& ARemessa) {
    TSaidaRemessa saida(ARemessa);
    GravarTrailler400(saida);
}

void TVizeBancoBrasil::GravarTrailler400(TSaidaRemessa& ARemessa) {
    TRegistroCNAB registro(Descricao400(kTrailer));
    registro << qint64(ARemessa.Entradas() + 1);
    Acrescentar(ARemessa, registro);
}

} // namespace qelt::collection
