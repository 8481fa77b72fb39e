#pragma once
#include "sped/EFDBloco_0_Class.h"
#include "sped/RegistroList.h"

#include <QStringList>
#include <functional>

// A block writer after block 0, alone, set up as the component sets its blocks, with its
// lines kept in memory and its check messages collected.
template <class B> struct BlocoApos0 {
    qelt::sped::TBloco_0 b0;
    B b;
    QStringList erros;
    explicit BlocoApos0(QDate ini, qelt::sped::TVizeVersaoLeiauteSPEDFiscal ver = qelt::sped::vlVersao117,
                        const char* uf = "SP") {
        b.Delimitador = QStringLiteral("|");
        b.TrimString = true;
        b.CurMascara = QStringLiteral("#0.00");
        b.DT_INI = ini;
        b.DT_FIN = ini.addMonths(1).addDays(-1);
        b.OnError = [this](const QString& m) { erros << m; };
        b.Bloco_0 = &b0;
        b0.Registro0000New()->COD_VER = ver;
        b0.Registro0000()->UF = QString::fromLatin1(uf);
    }
    QStringList De(const QString& reg) const {
        QStringList out;
        for (const QString& l : b.Conteudo)
            if (l.startsWith('|' + reg + '|')) out << l;
        return out;
    }
};

// The fields of a line after its register code.
inline int CamposDaLinha(const QString& linha) {
    return static_cast<int>(linha.count('|')) - 2;
}

// The message of what f raises; "<indice>" for a list's index error.
inline QString FalhaDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const qelt::sped::EListError&) {
        return QStringLiteral("<indice>");
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}
