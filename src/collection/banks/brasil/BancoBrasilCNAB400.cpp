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
    if (t.Instrucao1.isEmpty() && t.Instrucao2.isEmpty() && !t.DataProtesto().isValid()) {
        r.campo.Repetir(u'0', 4);
        if (movimento != "02"_L1) r.dias = u"  "_s;
        return r;
    }
    QString i1 = t.Instrucao1.trimmed();
    QString i2 = t.Instrucao2.trimmed();
    if (i1 == u"00") i1.clear();
    if (i2 == u"00") i2.clear();
    t.Instrucao1 = i1;
    t.Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw qelt::Exception(u"A Instrução1 não pode ser igual a Instrução2."_s);

    auto semProtestoPadrao = [&] {
        if (i1 == u"06") t.Instrucao1 = i1 = u"00"_s;
        if (i2 == u"06") t.Instrucao2 = i2 = u"00"_s;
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

} // namespace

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

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QLatin1StringView inscricaoSacado =
        s.Pessoa == pFisica ? "01"_L1 : (s.Pessoa == pJuridica ? "02"_L1 : "00"_L1);
    const QLatin1StringView inscricaoCedente = c.TipoInscricao() == pFisica ? "01"_L1 : "02"_L1;

    QString observacao;
    if (!SoBrancos(t.Mensagem))
        observacao = t.Mensagem.value(0);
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
        t.Instrucao1 = u"00"_s;
        t.Instrucao2 = u"00"_s;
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
    TRegistroCNAB registro(Descricao400(convenio7 ? kDetalhe7 : kDetalhe));
    registro << inscricaoCedente << cedente.documento << cedente.agencia << c.AgenciaDigito << cedente.conta8
             << c.ContaDigito;
    if (convenio7) {
        registro << convenio << t.SeuNumero << nossoNumero << avalista << cedente.modalidade;
    } else {
        registro << (convenio.size() == 4 ? CampoN(convenio, 6) : convenio) << t.SeuNumero << nossoNumero
                 << QStringView(digito, digitos) << avalista << cedente.modalidade;
    }
    registro << tipoCobranca << t.Carteira() << movimento << t.NumeroDocumento
             << TDataCNAB{t.Vencimento(), false} << TValorCNAB{t.ValorDocumento(), 13} << especie << aceite
             << TDataCNAB{t.DataDocumento, false} << campoInstrucoes << TValorCNAB{t.ValorMoraJuros, 13}
             << dataDesconto << TValorCNAB{t.ValorDesconto, 13} << TValorCNAB{t.ValorIOF, 13}
             << TValorCNAB{t.ValorAbatimento, 13} << inscricaoSacado << TDigitosCNAB{s.CNPJCPF}
             << s.NomeSacado
             << Juntos(Aparado(s.Logradouro), u", ", Aparado(s.Numero), u", ", Aparado(s.Complemento))
             << Aparado(s.Bairro) << TDigitosCNAB{s.CEP} << Aparado(s.Cidade) << s.UF << observacao
             << diasEscritos << qint64(aRemessa.Entradas() + 1);

    const qsizetype antes = aRemessa.Entradas();
    Acrescentar(aRemessa, registro);
    if (movimento == "01"_L1) {
        const bool multa = t.PercentualMulta > 0;
        const QLatin1StringView codigoMulta = multa ? (t.MultaValorFixo ? "1"_L1 : "2"_L1) : "9"_L1;
        TRegistroCNAB registroMulta(Descricao400(kMulta));
        registroMulta << codigoMulta << TDataCNAB{multa ? t.DataMulta : QDate(), false}
                      << TValorCNAB{t.PercentualMulta, 12} << diasBaixa << qint64(antes + 2);
        Acrescentar(aRemessa, registroMulta);
        if (instrucoes.negativacao) {
            TRegistroCNAB negativacao(Descricao400(kNegativacao));
            negativacao << DoisDigitos(t.OrgaoNegativador);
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
