#pragma once
// Window descriptions: one readable text file per window, applied to a component through the
// property registry.
//
//   object FrmStavik: TFrmStavik
//     Caption = 'BF_Stavik'          // strings in single quotes; '' is a quote, #169 a byte
//     ClientWidth = 604              // integers (also $hex), floats 1.5e-3, True / False
//     Color = clBtnFace              // enumerations and colours by name, colours also by number
//     Font.Name = 'MS Sans Serif'    // object properties by dotted path ...
//     Scale1X = object               // ... or as a nested block
//       RangeLow = -8
//     end
//     OnCreate = FormCreate          // events name a handler published by the root's class
//     object Panel1: TPanel          // children: owner is the root, parent the enclosing one
//       Align = alTop
//       Anchors = [akLeft, akTop]    // sets
//       Lines.Strings = ('one' 'two')  // string lists
//       Items = <                    // collections
//         item
//           Width = 40
//         end>
//     end
//   end
//
// Files are UTF-8 text; strings are converted to Windows-1252 as they are read (a character
// the code page lacks is an error), and #nnn inserts the byte nnn as it is. A string may be
// split as 'abc' + 'def' across lines. // starts a comment outside strings.

#include <string_view>

namespace stavik {

class Component;

// Applies the description `text` (named `file_name` in messages) to `root`: sets the root's
// name, applies properties in file order with every component in the loading state, creates
// the children through the class factory, then calls EndLoading() (and so Loaded()) on the
// root and on every created component in creation order. The root's class, or one of its
// ancestors, must be the class the description names. Throws LoaderError naming the file, the
// line and the problem; components created before the failure stay owned by the root.
void LoadComponent(Component& root, std::string_view text, std::string_view file_name);

// The same for an embedded file (resources.h); a missing resource is a LoaderError too.
void LoadComponentFromResource(Component& root, std::string_view resource_name);

}  // namespace stavik
